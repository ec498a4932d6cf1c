#pragma once

#include <filesystem>
#include <vector>

namespace bench {

// The song's samples as the app's analysis receives them (mono, at
// analysis::kSampleRate, through playback::DecodePipeline).
std::vector<float> DecodeSong(const std::filesystem::path& song);

}  // namespace bench
