/*
 * Splits a tagged line into plain words and timed marks, then works out from them how much is
 * filled at a position. KaraokeOf records marks as offsets into the stripped text, not the source
 * line. FillAt moves the position into the time base of the inline tags, then interpolates between
 * the mark reached and the next.
 */
#include "lyrics/karaoke.h"

#include <algorithm>

#include "lyrics/inline_tags.h"
#include "lyrics/word_units.h"

namespace lyrics {
namespace {

// How far the line's inline times are moved for the occurrence sung at the position.
std::int64_t RepeatShift(const KaraokeLine& line, std::int64_t position_ms) {
  if (!line.anchor_ms) return 0;
  std::optional<std::int64_t> occurrence;
  for (const std::int64_t ms : line.line_ms) {
    if (ms <= position_ms && (!occurrence || ms > *occurrence)) occurrence = ms;
  }
  // Line tags at 10000 and 50000 with the anchor at 10000 give a shift of 40000 at position 52000,
  // and 0 before 10000.
  return occurrence ? *occurrence - *line.anchor_ms : 0;
}

double Fraction(std::int64_t from_ms, std::int64_t to_ms, std::int64_t position_ms) {
  // Guards the division and makes a span without length count as full.
  if (to_ms <= from_ms) return 1;
  return std::clamp(
      static_cast<double>(position_ms - from_ms) / static_cast<double>(to_ms - from_ms), 0.0, 1.0);
}

}  // namespace

KaraokeLine KaraokeOf(std::string_view line) {
  const WordTags tags = ReadWordTags(line);
  KaraokeLine karaoke;
  for (const TagInLine& tag : tags.line_tags) karaoke.line_ms.push_back(tag.ms);
  if (const std::optional<TagInLine> anchor = tags.Anchor()) karaoke.anchor_ms = anchor->ms;
  if (tags.inline_tags.empty()) {
    karaoke.text = line.substr(tags.body());
    return karaoke;
  }
  // In ESLyric the line tag starts the first unit.
  if (tags.syntax == InlineSyntax::kEsLyric && karaoke.anchor_ms) {
    karaoke.marks.push_back({0, *karaoke.anchor_ms});
  }
  std::size_t pos = tags.body();
  for (const TagInLine& tag : tags.inline_tags) {
    karaoke.text.append(line.substr(pos, tag.offset - pos));
    // For [00:12.30]我[00:12.61]沒[00:13.40] the marks stand at UTF-8 bytes 0, 3 and 6, and ends is
    // true as no text follows.
    karaoke.marks.push_back({karaoke.text.size(), tag.ms});
    pos = tag.end();
  }
  karaoke.text.append(line.substr(pos));
  karaoke.ends =
      WordUnits(std::string_view(karaoke.text).substr(karaoke.marks.back().offset)).empty();
  return karaoke;
}

KaraokeFill FillAt(const KaraokeLine& line, std::int64_t position_ms,
                   std::optional<std::int64_t> next_line_ms) {
  const std::int64_t position = position_ms - RepeatShift(line, position_ms);
  const auto& marks = line.marks;
  // The unit being sung follows the last mark reached; marks out of order stop the fill.
  const auto next =
      std::find_if(marks.begin(), marks.end(),
                   [position](const KaraokeLine::Mark& mark) { return mark.ms > position; });
  // A line without marks also returns here, since begin and end are then equal.
  if (next == marks.begin()) return {};
  const KaraokeLine::Mark& reached = *std::prev(next);
  if (next != marks.end()) {
    return {reached.offset, next->offset, Fraction(reached.ms, next->ms, position)};
  }
  if (line.ends) return {line.text.size(), line.text.size(), 1};
  // The next line's time moves back by the same shift: 55000 less 40000 is 15000. Without a next
  // line the two times are equal and Fraction returns 1.
  const std::int64_t end_ms = next_line_ms ? *next_line_ms - (position_ms - position) : reached.ms;
  return {reached.offset, line.text.size(), Fraction(reached.ms, end_ms, position)};
}

}  // namespace lyrics
