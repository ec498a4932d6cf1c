#pragma once

#include <cstdint>
#include <filesystem>
#include <random>
#include <vector>

namespace app {

// The clicks of the lag calibration. Their gaps are irregular (0.7 to 1.8 s),
// as the lines of a song are: a steady beat would measure anticipation, not
// reaction.
struct ClickTrack {
  std::vector<std::int64_t> click_ms;
  std::int64_t length_ms = 0;
};

// 16 clicks, the first after a second's lead-in, a second of silence after
// the last.
ClickTrack RandomClickTrack(std::mt19937& random);

// Writes the track as a 16-bit mono WAV of short, sharp clicks; throws
// std::runtime_error when it cannot.
void WriteClickTrackWav(const ClickTrack& track, const std::filesystem::path& path);

}  // namespace app
