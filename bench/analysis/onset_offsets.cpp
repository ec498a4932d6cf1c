/*
 * Matches a fixture's true starts with the detected onsets and prints one line of text. Every
 * start looks for its nearest onset on its own, so one onset may serve two starts. The offsets
 * found are counted by band, then sorted for the median and the list.
 */
#include "bench/analysis/onset_offsets.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <vector>

namespace bench {
namespace {

constexpr std::int64_t kReachMs = 100;
// Band edges of the signed offsets, ms, early to late: bands [edge, next edge).
constexpr std::int64_t kEdges[] = {-30, -10, -5, 5, 10, 30};

// An onset exactly 100 ms away still matches. On a tie, such as -8 and 8, the one that comes first
// in onsets stays.
std::optional<std::int64_t> NearestOffset(std::int64_t truth, std::span<const analysis::Onset> onsets) {
  std::optional<std::int64_t> best;
  for (const analysis::Onset& onset : onsets) {
    const std::int64_t offset = onset.ms - truth;
    if (offset < -kReachMs || offset > kReachMs) continue;
    if (!best || std::abs(offset) < std::abs(*best)) best = offset;
  }
  return best;
}

}  // namespace

void PrintOnsetOffsets(const std::string& name, const OnsetTrack& track, std::span<const analysis::Onset> onsets) {
  std::vector<std::int64_t> offsets;
  int none = 0;
  for (const std::int64_t truth : track.onsets_ms) {
    const std::optional<std::int64_t> offset = NearestOffset(truth, onsets);
    if (offset) {
      offsets.push_back(*offset);
    } else {
      ++none;
    }
  }
  std::vector<int> counts(std::size(kEdges) + 1, 0);
  for (const std::int64_t offset : offsets) {
    // The index of the first edge above the offset: -5 to 4 land in band 3, 5 in band 4, 30 and
    // more in band 6.
    const auto band = std::upper_bound(std::begin(kEdges), std::end(kEdges), offset) - std::begin(kEdges);
    ++counts[static_cast<std::size_t>(band)];
  }
  // The median is read by position, so it needs this order; of an even count it is the upper
  // middle value.
  std::sort(offsets.begin(), offsets.end());
  std::printf("%-12s %3zu starts, %4.1f onsets a start |", name.c_str(), track.onsets_ms.size(),
              static_cast<double>(onsets.size()) / static_cast<double>(track.onsets_ms.size()));
  for (const int count : counts) std::printf(" %3d", count);
  std::printf(" | none %2d | median %+4lld ms | all:", none,
              offsets.empty() ? 0LL : static_cast<long long>(offsets[offsets.size() / 2]));
  for (const std::int64_t offset : offsets) std::printf(" %lld", static_cast<long long>(offset));
  std::printf("\n");
}

}  // namespace bench
