#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace formats {

// The time texts of the subtitle and TTML formats, in ms.

// A clock time "[[h:]m:]s[.f]": one to three fields, the fraction after "."
// or "," read as decimals (".3" 300 ms, ".34" 340, ".345" 345; digits past
// the third dropped); a field after another is below 60. White space around
// it is allowed. nullopt for anything else.
std::optional<std::int64_t> ReadClockTime(std::string_view text);

// A TTML time: a clock time, or a number with a metric ("12.3s", "90s",
// "250ms", "1.5m", "1h").
std::optional<std::int64_t> ReadTtmlTime(std::string_view text);

// Times as each format writes them; a negative time is written as 0.
std::string SrtTimeText(std::int64_t ms);   // "01:02:03,456"
std::string AssTimeText(std::int64_t ms);   // "1:02:03.46", to the nearest hundredth
std::string TtmlTimeText(std::int64_t ms);  // "02:03.456", "01:02:03.456" from an hour on

// The time in whole hundredths, halves up, for ASS and its \k durations.
std::int64_t Centiseconds(std::int64_t ms);

}  // namespace formats
