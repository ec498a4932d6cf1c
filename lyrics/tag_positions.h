#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lyrics {

// Where one of a line's leading time tags sits, in bytes, and its time.
struct TagPosition {
  std::size_t offset = 0;
  std::size_t length = 0;
  std::int64_t time_ms = 0;

  std::size_t end() const { return offset + length; }
  friend bool operator==(const TagPosition&, const TagPosition&) = default;
};

// The time tags at the front of the line, first to last; reading stops at the
// first text that is not a time tag.
std::vector<TagPosition> LeadingTagPositions(std::string_view line);

// An inline time tag (inline_tags.h) and the times it may be moved to, as
// RetimedInlineTag keeps it: one that cannot move has only its own time.
struct InlineTagPosition {
  TagPosition tag;
  std::int64_t earliest_ms = 0;
  std::int64_t latest_ms = 0;

  friend bool operator==(const InlineTagPosition&, const InlineTagPosition&) = default;
};

// A line's time tags and its words, as the waveform shows them.
struct LineTagPositions {
  std::vector<TagPosition> line_tags;          // as LeadingTagPositions reads them
  std::vector<InlineTagPosition> inline_tags;  // in line order
  std::string words;                           // the line less every time tag
};

// O(length of the line).
LineTagPositions TagPositionsOf(std::string_view line);

// The line with its leading tag number tag_index (0 for the first) written as
// TimeTagText(time_ms); the rest of the line is kept byte for byte. Unchanged
// when the line has no such tag.
std::string WithTagRetimed(std::string_view line, std::size_t tag_index, std::int64_t time_ms);

}  // namespace lyrics
