#include "lyrics/tag_positions.h"

#include "lyrics/clock_text.h"
#include "lyrics/time_tag.h"

namespace lyrics {

std::vector<TagPosition> LeadingTagPositions(std::string_view line) {
  std::vector<TagPosition> tags;
  std::size_t offset = 0;
  while (const std::size_t length = LeadingTimeTagLength(line.substr(offset))) {
    tags.push_back({offset, length, *LeadingTimeTagMs(line.substr(offset))});
    offset += length;
  }
  return tags;
}

std::string WithTagRetimed(std::string_view line, std::size_t tag_index, std::int64_t time_ms) {
  const std::vector<TagPosition> tags = LeadingTagPositions(line);
  if (tag_index >= tags.size()) return std::string(line);
  const TagPosition& tag = tags[tag_index];
  std::string retimed(line.substr(0, tag.offset));
  retimed.append("[").append(ClockText(time_ms)).append("]").append(line.substr(tag.end()));
  return retimed;
}

}  // namespace lyrics
