#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lyrics {

// Retiming of the time tags of lines (see time_tag.h for what a tag is, and
// inline_tags.h for the inline ones of word-by-word lines). A moved tag is
// written "[mm:ss.xx]" (an inline tag in its own brackets): a three-digit
// fraction is rounded to the nearest hundredth (halves up), and a time that
// would fall below zero stops at [00:00.00], one that would pass kMaxClockMs
// (clock_text.h) stops there. Everything else on a line stays byte for byte.
// delta_ms must lie within +-2^62.

// Nudge: the line with its first leading time tag (the newest: Add tag puts
// stamps in front) moved by delta_ms; nullopt when the line starts with no time
// tag. O(length of the line).
std::optional<std::string> NudgedLine(std::string_view line, std::int64_t delta_ms);

// The tags a shift could not move as far as asked.
struct ShiftStops {
  std::size_t at_zero = 0;  // they would have fallen below [00:00.00]
  std::size_t at_max = 0;   // they would have passed kMaxClockMs

  friend bool operator==(const ShiftStops&, const ShiftStops&) = default;
};

// Shift: moves every time tag of every given line by delta_ms, leading and
// inline alike, so word times go with their line (pass a subspan of the sheet
// for a selection or "from here on"). Lines without a tag, and every line when
// delta_ms is 0, stay as they are.
ShiftStops ShiftTimes(std::span<std::string> lines, std::int64_t delta_ms);

// Sort: orders the lines by their time: that of their first leading time tag
// (so a line stamped twice, "[01:30.10][00:23.45]chorus", sorts at 01:30.10),
// or for a line without one, of its first inline tag (a word-timed line whose
// line tag was taken off). Stable: lines of one time keep their order. Lines
// without a time before the first timed line stay where they are; one after a
// timed line moves with the nearest timed line above it, as one block.
// Returns false, leaving the lines untouched, when they were in order
// already. O(n log n) in the line count.
bool SortByTime(std::span<std::string> lines);

// The order SortByTime puts the lines in, as their old indexes, so that what
// belongs to a line can move with it; nullopt when they are in order already.
std::optional<std::vector<std::size_t>> TimeOrder(std::span<const std::string> lines);

}  // namespace lyrics
