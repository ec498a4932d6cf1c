/*
 * Tracks the lowest and highest position within a window and judges their spread at the first
 * reading 2 s or more after the window opened.
 */
#include "playback/stall_watch.h"

#include <algorithm>

namespace playback {
namespace {

constexpr StallWatch::Clock::duration kWindow = std::chrono::seconds(2);
constexpr std::int64_t kLeastSpreadMs = 400;

}  // namespace

StallWatch::Verdict StallWatch::Observe(std::int64_t position_ms, Clock::time_point now) {
  if (!window_start_) {
    window_start_ = now;
    lowest_ms_ = highest_ms_ = position_ms;
    return Verdict::kWatching;
  }
  lowest_ms_ = std::min(lowest_ms_, position_ms);
  highest_ms_ = std::max(highest_ms_, position_ms);
  if (now - *window_start_ < kWindow) return Verdict::kWatching;
  const bool spread = highest_ms_ - lowest_ms_ >= kLeastSpreadMs;
  // The reading that closes one window also opens the next, so no stretch of playing between two
  // verdicts goes unwatched.
  window_start_ = now;
  lowest_ms_ = highest_ms_ = position_ms;
  return spread ? Verdict::kPlaying : Verdict::kStalled;
}

}  // namespace playback
