#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace playback::fixtures {

// Song milliseconds per wall-clock millisecond over a stretch of playing,
// iterating the main context meanwhile; timed from the first reading after
// the position moves. NaN when it never moves.
double MeasuredRate(const std::function<std::int64_t()>& position_ms,
                    std::chrono::milliseconds stretch);

}  // namespace playback::fixtures
