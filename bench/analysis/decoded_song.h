#pragma once

#include <filesystem>
#include <vector>

namespace bench {

// A song's samples as the app's analysis receives them (mid and side at
// analysis::kSampleRate, through playback::DecodePipeline).
struct DecodedSong {
  std::vector<float> mid;
  std::vector<float> side;
};

DecodedSong DecodeSong(const std::filesystem::path& song);

}  // namespace bench
