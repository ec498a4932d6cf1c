#pragma once

#include <cstdint>
#include <span>

#include "analysis/onset.h"
#include "analysis/onset_settings.h"

namespace analysis {

// How far a stamp may move to meet an onset, and how fast an onset's weight
// falls with its distance (a Gaussian of this deviation), in song time.
struct SnapWindow {
  std::int64_t reach_ms = 150;
  double deviation_ms = 40;
};

// The window for a user whose stamps spread spread_ms around their mean
// (calibration's standard deviation; 0 or less: not measured), stamping at
// `speed` (a press 40 ms off at 0.5x is 20 ms of song off).
SnapWindow WindowFor(const OnsetSettings& settings, std::int64_t spread_ms, double speed);

// The time a stamp at time_ms takes: with settings.prefer_voice, the onset
// within the window whose voice-likeness (strength to settings.strength_power,
// raised by its voicing, lowered by its dip) times its distance weight is greatest, when that
// exceeds settings.least_weight and is settings.clear_margin times the
// runner-up's; otherwise the nearest onset, the earlier of two
// equally near (stamps run late far more often than early). time_ms unchanged
// when no onset is within reach (one exactly reach_ms away counts) or none
// weighs enough. onsets ascending by ms.
std::int64_t SnapToOnset(std::int64_t time_ms, std::span<const Onset> onsets, const SnapWindow& window,
                         const OnsetSettings& settings);

}  // namespace analysis
