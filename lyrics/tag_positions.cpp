#include "lyrics/tag_positions.h"

#include "lyrics/time_tag.h"

namespace lyrics {

std::vector<TagPosition> LeadingTagPositions(std::string_view line) {
  std::vector<TagPosition> tags;
  std::size_t offset = 0;
  while (const std::optional<TimeTagRead> tag = ReadLeadingTimeTag(line.substr(offset))) {
    tags.push_back({offset, tag->length, tag->ms});
    offset += tag->length;
  }
  return tags;
}

std::string WithTagRetimed(std::string_view line, std::size_t tag_index, std::int64_t time_ms) {
  const std::vector<TagPosition> tags = LeadingTagPositions(line);
  if (tag_index >= tags.size()) return std::string(line);
  const TagPosition& tag = tags[tag_index];
  std::string retimed(line.substr(0, tag.offset));
  retimed.append(TimeTagText(time_ms)).append(line.substr(tag.end()));
  return retimed;
}

}  // namespace lyrics
