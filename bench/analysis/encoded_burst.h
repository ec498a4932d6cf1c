#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/analysis/decoded_song.h"

namespace bench {

// The playback tests' tone burst in one song format, decoded as the app
// decodes it, and where the tone reaches half its level: an onset far before
// that is the codec's pre-echo, one after it is late.
struct EncodedBurst {
  std::string format;  // "wma"
  DecodedSong samples;
  std::int64_t sounding_ms = 0;
};

// The burst as MP3, WAV, WMA and ASF, made in dir.
std::vector<EncodedBurst> MakeEncodedBursts(const std::filesystem::path& dir);

}  // namespace bench
