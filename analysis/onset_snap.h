#pragma once

#include <cstdint>
#include <span>

namespace analysis {

// How far a stamp may move to meet an onset.
inline constexpr std::int64_t kSnapWindowMs = 150;

// The onset nearest to time_ms if one lies within window_ms of it (an onset
// exactly window_ms away counts), else time_ms unchanged. onsets_ms ascending.
// Of two onsets equally near, the earlier wins: stamps run late far more often
// than early, so the earlier one is the likelier start of the sung word.
std::int64_t SnapToOnset(std::int64_t time_ms, std::span<const std::int64_t> onsets_ms,
                         std::int64_t window_ms = kSnapWindowMs);

}  // namespace analysis
