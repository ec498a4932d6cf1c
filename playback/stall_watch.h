#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace playback {

// Tells a song that plays from one that only seems to. Some damaged files (a
// wma cut off after its first packet) "play" with the position standing at 0,
// or ending after a fraction of a second and looping there for ever, so every
// stamp would read 00:00. Over each 2 s of playing the position must spread
// over at least 400 ms of song: less than a quarter-speed song covers, more
// than such a loop does. The end-of-song loop spreads it from the end to the
// start, so it counts as playing.
class StallWatch {
 public:
  using Clock = std::chrono::steady_clock;
  enum class Verdict { kWatching, kPlaying, kStalled };

  // Forgets what it saw: call on play, seek, speed change and another song.
  void Restart() { window_start_.reset(); }
  // One reading while playing; a verdict once every 2 s of readings.
  Verdict Observe(std::int64_t position_ms, Clock::time_point now);

 private:
  std::optional<Clock::time_point> window_start_;
  std::int64_t lowest_ms_ = 0;
  std::int64_t highest_ms_ = 0;
};

}  // namespace playback
