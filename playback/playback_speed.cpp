/*
 * Moves a playback speed along a grid of whole hundredths, with finer steps below normal speed
 * than above it.
 */
#include "playback/playback_speed.h"

#include <algorithm>
#include <cmath>

namespace playback {
namespace {

constexpr int kStepBelowNormal = 5;
constexpr int kStepFromNormal = 10;

// Steps of 5 reach 100 exactly from 25, and steps of 10 reach 200 from 100,
// so one grid covers the whole range.
int StepAbove(int hundredths) {
  return hundredths < PlaybackSpeed::kNormalHundredths ? kStepBelowNormal : kStepFromNormal;
}

int StepBelow(int hundredths) {
  return hundredths <= PlaybackSpeed::kNormalHundredths ? kStepBelowNormal : kStepFromNormal;
}

}  // namespace

PlaybackSpeed PlaybackSpeed::FromFactor(double factor) {
  // A NaN would pass through the clamp and make the cast to int undefined.
  if (!std::isfinite(factor)) return PlaybackSpeed();
  const double hundredths = std::round(factor * 100.0);
  return PlaybackSpeed(static_cast<int>(
      std::clamp(hundredths, double{kSlowestHundredths}, double{kFastestHundredths})));
}

PlaybackSpeed PlaybackSpeed::Faster() const {
  const int step = StepAbove(hundredths_);
  // Division drops to the grid line at or below, then one step is added: 97 gives 19 * 5 + 5 =
  // 100.
  const int next = (hundredths_ / step + 1) * step;
  return PlaybackSpeed(std::min(next, kFastestHundredths));
}

PlaybackSpeed PlaybackSpeed::Slower() const {
  const int step = StepBelow(hundredths_);
  // Rounds up to the grid before stepping down: 103 gives 110 - 10 = 100.
  const int next = (hundredths_ + step - 1) / step * step - step;
  return PlaybackSpeed(std::max(next, kSlowestHundredths));
}

}  // namespace playback
