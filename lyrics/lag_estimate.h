#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace lyrics {

// How late a person's stamps come: the reaction to a sound plus the audio
// output's own delay, measured by pressing a key on clicks heard.

// The lag a stamp may have taken off, in ms.
inline constexpr std::int64_t kMaxLagMs = 500;
// Fewer usable presses than this give no estimate.
inline constexpr int kLeastUsablePresses = 8;

struct PressAndClick {
  std::int64_t press_ms;
  std::int64_t click_ms;
};

// Pairs each press with the click nearest to it; presses more than kMaxLagMs
// from every click are left out. Times in one time base, in any order.
std::vector<PressAndClick> PairPressesWithClicks(const std::vector<std::int64_t>& click_ms,
                                                 const std::vector<std::int64_t>& press_ms);

struct LagEstimate {
  // The median press-minus-click time of the usable presses; none with fewer
  // than kLeastUsablePresses. Negative when the presses came early.
  std::optional<std::int64_t> lag_ms;
  // Standard deviation of the usable presses' lags, ms (0 without estimate).
  std::int64_t spread_ms = 0;
  // Presses within kMaxLagMs of their click and not outliers (beyond 3
  // median absolute deviations of the median, scaled to a standard
  // deviation's size).
  int usable_presses = 0;
};

LagEstimate EstimateLag(const std::vector<PressAndClick>& pairs);

// A person answering clicks one by one has a reaction time that scatters by
// some 20-50 ms (simple auditory reaction times, within one person); presses
// unrelated to the clicks scatter by a few hundred. Beyond this the presses
// did not answer the clicks.
inline constexpr std::int64_t kMaxSpreadMs = 80;

// Whether an estimate can be a person's lag, or why not.
enum class LagVerdict {
  kUsable,
  kTooFewPresses,  // fewer than kLeastUsablePresses
  kEarly,          // the presses came before the clicks: no one reacts ahead of a sound
  kScattered,      // spread beyond kMaxSpreadMs
};

LagVerdict JudgeLag(const LagEstimate& estimate);

// The song time a stamp takes: the position at the press less the lag, scaled
// by the playback speed (at 0.5x a 200 ms reaction is 100 ms of song), never
// below 0. lag_ms is clamped to 0..kMaxLagMs.
std::int64_t CompensatedStampMs(std::int64_t press_position_ms, std::int64_t lag_ms, double speed);

}  // namespace lyrics
