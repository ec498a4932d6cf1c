#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tags {

// One entry of an ID3v2 SYLT frame: a line of text and when it starts.
struct TimedLine {
  std::int64_t ms;
  std::string text;

  bool operator==(const TimedLine&) const = default;
};

// An entry for each leading time tag of each line of the LRC text (a line
// stamped for every chorus has several) with its text less every time tag,
// word tags too; in time order, lines of one time in text order. Lines
// without a time tag (ID tags, plain text) have none.
std::vector<TimedLine> TimedLinesOf(std::string_view lrc_text);

// The entries as LRC text: "[mm:ss.xx]text" lines ending in CR LF.
std::string LrcTextOf(const std::vector<TimedLine>& lines);

}  // namespace tags
