#include "analysis/onset_snap.h"

#include <algorithm>

namespace analysis {

std::int64_t SnapToOnset(std::int64_t time_ms, std::span<const std::int64_t> onsets_ms,
                         std::int64_t window_ms) {
  const auto later = std::lower_bound(onsets_ms.begin(), onsets_ms.end(), time_ms);
  std::int64_t best = time_ms;
  std::int64_t best_distance = window_ms + 1;
  if (later != onsets_ms.begin()) {
    best = *(later - 1);
    best_distance = time_ms - best;
  }
  // Strictly nearer only: a tie keeps the earlier onset.
  if (later != onsets_ms.end() && *later - time_ms < best_distance) {
    best = *later;
    best_distance = *later - time_ms;
  }
  return best_distance <= window_ms ? best : time_ms;
}

}  // namespace analysis
