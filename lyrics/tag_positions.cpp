/*
 * Reports where a line's time tags sit and which times they may take, and writes one leading tag
 * anew. Offsets count bytes from the start of the line passed in, so they hold only until that
 * line changes.
 */
#include "lyrics/tag_positions.h"

#include "lyrics/inline_tags.h"
#include "lyrics/time_tag.h"
#include "lyrics/word_timing.h"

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

LineTagPositions TagPositionsOf(std::string_view line) {
  const WordTags tags = ReadWordTags(line);
  LineTagPositions positions;
  for (const TagInLine& tag : tags.line_tags) positions.line_tags.push_back({tag.offset, tag.length, tag.ms});
  std::size_t pos = tags.body();
  for (std::size_t i = 0; i < tags.inline_tags.size(); ++i) {
    const TagInLine& tag = tags.inline_tags[i];
    // Without a span the tag cannot move, so both limits become its own time.
    const std::optional<TimeSpan> span = InlineTagSpan(tags, i);
    positions.inline_tags.push_back({{tag.offset, tag.length, tag.ms},
                                     span ? span->earliest_ms : tag.ms,
                                     span ? span->latest_ms : tag.ms});
    // Collects the text between tags; pos then skips the tag, so the words join up without it.
    positions.words.append(line.substr(pos, tag.offset - pos));
    pos = tag.end();
  }
  positions.words.append(line.substr(pos));
  return positions;
}

std::string WithTagRetimed(std::string_view line, std::size_t tag_index, std::int64_t time_ms) {
  const std::vector<TagPosition> tags = LeadingTagPositions(line);
  if (tag_index >= tags.size()) return std::string(line);
  const TagPosition& tag = tags[tag_index];
  std::string retimed(line.substr(0, tag.offset));
  // The new tag may differ in length from the old, so offsets of later tags must be read again.
  retimed.append(TimeTagText(time_ms)).append(line.substr(tag.end()));
  return retimed;
}

}  // namespace lyrics
