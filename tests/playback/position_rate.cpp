/*
 * Measures how fast a position advances against the steady clock, in position milliseconds per
 * wall millisecond: 400 ms of song in 800 ms gives 0.5.
 */
#include "tests/playback/position_rate.h"

#include <limits>

#include "tests/playback/main_context_wait.h"

namespace playback::fixtures {

double MeasuredRate(const std::function<std::int64_t()>& position_ms,
                    std::chrono::milliseconds stretch) {
  const std::int64_t still_ms = position_ms();
  // Timing starts at the first movement. If none comes, the NaN returned fails any EXPECT_NEAR.
  if (!IterateMainContextUntil([&] { return position_ms() != still_ms; })) {
    return std::numeric_limits<double>::quiet_NaN();
  }
  const auto started = std::chrono::steady_clock::now();
  const std::int64_t first_ms = position_ms();
  IterateMainContextFor(stretch);
  const std::int64_t last_ms = position_ms();
  const auto wall = std::chrono::steady_clock::now() - started;
  return static_cast<double>(last_ms - first_ms) /
         static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(wall).count());
}

}  // namespace playback::fixtures
