#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lyrics {

// A time tag is "[" minutes ":" seconds ["." 1-3 digits] "]", minutes one digit
// or more, seconds one or two digits: [1:02], [0:1.730], [01:02.3],
// [01:02.345], [100:00.00]. Seconds of 60 and more count on, as players read
// them: [00:64.00] is 64 s, [02:83.37] 203.37 s. A tag whose time lies beyond
// kMaxClockMs (clock_text.h) is no time tag: its text stays as it is. That is
// what players read; the tags Tarvelo writes are always "[mm:ss.xx]", seconds
// below 60, within kMaxClockMs (TimeTagText).

// Line tags are in square brackets; word tags may be in angle brackets.
struct TagBrackets {
  char open = '[';
  char close = ']';
};
inline constexpr TagBrackets kAngleBrackets{'<', '>'};

struct TimeTagRead {
  std::size_t length;  // bytes, "[" to "]"
  std::int64_t ms;     // >= 0
};

// The time tag that starts the line; nullopt when it starts with none.
std::optional<TimeTagRead> ReadLeadingTimeTag(std::string_view line, TagBrackets brackets = {});

// Whether the line holds text that would be a time tag, in either brackets,
// but for its time beyond kMaxClockMs. O(length of the line).
bool HasTimeBeyondRange(std::string_view line);

// Length in bytes of the time tag that starts the line, 0 when it starts with none.
std::size_t LeadingTimeTagLength(std::string_view line);

// Time in ms of the time tag that starts the line; nullopt when it starts with none.
std::optional<std::int64_t> LeadingTimeTagMs(std::string_view line);

// "[mm:ss.xx]" for a time in ms, rounded to the nearest hundredth (halves up);
// a negative time is written as [00:00.00], one beyond kMaxClockMs as
// kMaxClockMs. 1'005 -> "[00:01.01]".
std::string TimeTagText(std::int64_t ms, TagBrackets brackets = {});

// "[" + clock text + "]" + line.
std::string StampedLine(std::string_view line, std::string_view clock_text);

// Re-stamp: the line with its first leading time tag (the newest, as Add tag
// puts stamps in front) replaced by "[" + clock text + "]"; a line without one
// gets it in front. Other tags and the text stay byte for byte.
std::string RestampedLine(std::string_view line, std::string_view clock_text);

// The line less its first leading time tag (unchanged when it has none).
std::string WithoutFirstTimeTag(std::string_view line);

// The line less every time tag at its front (unchanged when it has none).
std::string WithoutLeadingTimeTags(std::string_view line);

}  // namespace lyrics
