#pragma once

#include <cstdint>
#include <string>

namespace lyrics {

// Fraction digits for a millisecond remainder (0..999): the remainder in
// hundredths, truncated, always two digits ("00".."99").
std::string MsToFraction(int remainder_ms);

// The latest time a clock text, and so a time tag, holds: 9999:59.99. Time
// tags beyond it do not read as times (time_tag.h), so every time written
// reads back.
inline constexpr std::int64_t kMaxClockMs = (9'999 * 60 + 59) * 1'000 + 990;

// "mm:ss.xx", each field at least two digits: 83'456 ms -> "01:23.45",
// 6'000'000 ms -> "100:00.00". Negative input counts as 0, input beyond
// kMaxClockMs as kMaxClockMs.
std::string ClockText(std::int64_t position_ms);

// Whole minutes ":" whole seconds, each at least two digits: 83'456 ms ->
// "01:23", 6'000'000 ms -> "100:00". Negative input counts as 0.
std::string MinutesSecondsText(std::int64_t ms);

}  // namespace lyrics
