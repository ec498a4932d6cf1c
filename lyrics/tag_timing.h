#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace lyrics {

// Retiming of the leading time tags of lines (see time_tag.h for what a tag is).
// A moved tag is written "[mm:ss.xx]": a three-digit fraction is rounded to the
// nearest hundredth (halves up), and a time that would fall below zero stops at
// [00:00.00]. Everything else on a line stays byte for byte. delta_ms must lie
// within +-2^62.

// Nudge: the line with its first leading time tag (the newest: Add tag puts
// stamps in front) moved by delta_ms; nullopt when the line starts with no time
// tag. O(length of the line).
std::optional<std::string> NudgedLine(std::string_view line, std::int64_t delta_ms);

// Shift: moves every leading time tag of every given line by delta_ms (pass a
// subspan of the sheet for a selection or "from here on"). Lines without a tag,
// and every line when delta_ms is 0, stay as they are. Returns how many tags
// stopped at [00:00.00] because they would have fallen below it.
std::size_t ShiftTimes(std::span<std::string> lines, std::int64_t delta_ms);

// Sort: orders the lines by the time of their first leading time tag (so a
// line stamped twice, "[01:30.10][00:23.45]chorus", sorts at 01:30.10). Stable:
// lines of one time keep their order. Untagged lines before the first tagged
// line stay where they are; an untagged line after a tagged one moves with the
// nearest tagged line above it, as one block. Returns false, leaving the lines
// untouched, when they were in order already. O(n log n) in the line count.
bool SortByTime(std::span<std::string> lines);

}  // namespace lyrics
