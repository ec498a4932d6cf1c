#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lyrics {

// A line's words as the karaoke preview shows them, with the times the fill
// reaches each inline tag's place. Built once per line.
struct KaraokeLine {
  struct Mark {
    std::size_t offset;  // into text
    std::int64_t ms;
  };
  std::string text;                       // the words: the line less every time tag
  std::vector<Mark> marks;                // in line order; empty for a line without inline tags
  bool ends = false;                      // the last mark is an end tag: no unit follows it
  std::vector<std::int64_t> line_ms;      // the times of the line tags
  std::optional<std::int64_t> anchor_ms;  // the line tag the inline times belong to

  bool timed() const { return !marks.empty(); }
};

KaraokeLine KaraokeOf(std::string_view line);

// How far the fill stands: text[0, begin) is sung, text[begin, end) is being
// sung and filled by fraction (0..1, in proportion to time), the rest not yet.
struct KaraokeFill {
  std::size_t begin = 0;
  std::size_t end = 0;
  double fraction = 0;
};

// The fill at a song position. A line stamped again for a repeat fills at each
// of its line times: the inline times move with the latest line tag not after
// the position. The words after the last mark of a line without an end tag
// fill until next_line_ms (where the following line starts) or, without it,
// at once. Before the first mark nothing is filled.
KaraokeFill FillAt(const KaraokeLine& line, std::int64_t position_ms,
                   std::optional<std::int64_t> next_line_ms = std::nullopt);

}  // namespace lyrics
