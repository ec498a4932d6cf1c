/*
 * Works out and applies the edits that time a lyric line word by word. StampWord asks NextWordStep
 * where the next time goes and writes it there; both parse the line afresh, so the text and the
 * caret are the only state, and an edit hands back a new line. To move a tag, InlineTagBefore
 * finds it from the caret, InlineTagSpan gives the room between its neighbours, and
 * RetimedInlineTag rewrites it within that room.
 */
#include "lyrics/word_timing.h"

#include <algorithm>
#include <vector>

#include "lyrics/clock_text.h"
#include "lyrics/time_tag.h"
#include "lyrics/word_units.h"

namespace lyrics {
namespace {

// The units of the words from `from` on, whose last inline tag (if any) lies before from.
struct UnitsFrom {
  // Unit offsets count from here, not from the start of the line, so UnitStep adds it back.
  std::size_t from;
  std::vector<WordUnit> units;
};

UnitsFrom TrailingUnits(std::string_view line, std::size_t from) {
  return {from, WordUnits(line.substr(from))};
}

WordStep UnitStep(const UnitsFrom& words, std::size_t index) {
  const WordUnit& unit = words.units[index];
  return {WordStep::Kind::kStampUnit, words.from + unit.begin, unit.end - unit.begin};
}

// The step after the unit words.units[0], which is timed.
WordStep StepAfterFirst(std::string_view line, const UnitsFrom& words) {
  if (words.units.size() > 1) return UnitStep(words, 1);
  return {WordStep::Kind::kEndTag, line.size(), 0};
}

// Up to a multiple of ten: 1230 stays, 1231 becomes 1240. Rounding a lower bound down would put it
// before the neighbour.
std::int64_t RoundedUp(std::int64_t ms) { return (ms + 9) / 10 * 10; }

}  // namespace

WordStep NextWordStep(std::string_view line, InlineSyntax syntax, std::size_t caret) {
  const WordTags tags = ReadWordTags(line);
  const WordStep done{WordStep::Kind::kDone, line.size(), 0};
  if (!tags.inline_tags.empty()) {
    const UnitsFrom words = TrailingUnits(line, tags.inline_tags.back().end());
    // No unit after the last tag means that it is the end tag. Otherwise units[0] is the word that
    // tag already times.
    return words.units.empty() ? done : StepAfterFirst(line, words);
  }
  const UnitsFrom words = TrailingUnits(line, tags.body());
  if (words.units.empty()) return done;
  // In "[00:12.00]Hello world" the words start at 10 and the first unit, "Hello " with its space,
  // ends at 16. A caret at 16 moves on to "world"; at 15 it stamps "Hello " again.
  const bool first_stamped = syntax == InlineSyntax::kEsLyric && !tags.line_tags.empty() &&
                             caret >= words.from + words.units[0].end;
  return first_stamped ? StepAfterFirst(line, words) : UnitStep(words, 0);
}

std::optional<EditedLine> StampWord(std::string_view line, InlineSyntax syntax, std::size_t caret,
                                    std::int64_t ms) {
  const WordStep step = NextWordStep(line, syntax, caret);
  if (step.kind == WordStep::Kind::kDone) return std::nullopt;
  const WordTags tags = ReadWordTags(line);
  // Tags already in the line overrule the given syntax, so one line never gets a mix of both.
  if (!tags.inline_tags.empty()) syntax = tags.syntax;
  const std::string stamp = InlineStampText(ms, syntax);
  if (step.kind == WordStep::Kind::kEndTag)
    return EditedLine{std::string(line) + stamp, line.size() + stamp.size()};

  // WordUnits begins its first unit at 0 even when spaces or punctuation lead, so only the first
  // unit's offset equals body().
  const bool first_unit = tags.inline_tags.empty() && step.offset == tags.body();
  if (!first_unit) {
    std::string stamped(line);
    stamped.insert(step.offset, stamp);
    return EditedLine{stamped, step.offset + stamp.size() + step.length};
  }
  std::string stamped = RestampedLine(line, ClockText(ms));
  // The new line tag may differ in length from the old one, or be the line's first, so the old
  // body offset no longer holds.
  const std::size_t body = ReadWordTags(stamped).body();
  if (syntax == InlineSyntax::kA2) stamped.insert(body, stamp);
  const std::size_t unit_begin = syntax == InlineSyntax::kA2 ? body + stamp.size() : body;
  return EditedLine{stamped, unit_begin + step.length};
}

std::optional<EditedLine> WithoutLastInlineTag(std::string_view line) {
  const WordTags tags = ReadWordTags(line);
  if (tags.inline_tags.empty()) return std::nullopt;
  const TagInLine& last = tags.inline_tags.back();
  std::string without(line);
  without.erase(last.offset, last.length);
  return EditedLine{without, last.offset};
}

std::optional<std::size_t> InlineTagBefore(std::string_view line, std::size_t caret) {
  const std::vector<TagInLine> tags = ReadWordTags(line).inline_tags;
  // Tags are in line order, so the one wanted stands just before the first that ends past the
  // caret. If none does, the search gives end() and the last tag is taken.
  const auto after = std::find_if(tags.begin(), tags.end(),
                                  [caret](const TagInLine& tag) { return tag.end() > caret; });
  if (after == tags.begin()) return std::nullopt;
  return static_cast<std::size_t>(after - tags.begin() - 1);
}

std::optional<TimeSpan> InlineTagSpan(const WordTags& tags, std::size_t index) {
  std::int64_t lower = 0;
  if (index > 0) {
    lower = tags.inline_tags.at(index - 1).ms;
  } else if (tags.syntax == InlineSyntax::kEsLyric && tags.Anchor()) {
    lower = tags.Anchor()->ms;
  }
  const std::int64_t upper =
      index + 1 < tags.inline_tags.size() ? tags.inline_tags[index + 1].ms : kMaxClockMs;
  // Written in hundredths, so the bounds are the hundredths within the neighbours.
  const TimeSpan span{RoundedUp(lower), upper / 10 * 10};
  if (span.earliest_ms > span.latest_ms) return std::nullopt;
  return span;
}

std::string RetimedInlineTag(std::string_view line, std::size_t index, std::int64_t ms) {
  const WordTags tags = ReadWordTags(line);
  const TagInLine& tag = tags.inline_tags.at(index);
  const std::optional<TimeSpan> span = InlineTagSpan(tags, index);
  if (!span) return std::string(line);
  // Rounds first (1234 to 1230, 1235 to 1240), then clamps. The bounds are whole hundredths too,
  // so the result stays one.
  const std::int64_t moved =
      std::clamp((std::max<std::int64_t>(ms, 0) + 5) / 10 * 10, span->earliest_ms, span->latest_ms);
  const TagBrackets brackets = tags.syntax == InlineSyntax::kA2 ? kAngleBrackets : TagBrackets{};
  std::string retimed(line);
  retimed.replace(tag.offset, tag.length, TimeTagText(moved, brackets));
  return retimed;
}

std::optional<EditedLine> NudgedInlineTag(std::string_view line, std::size_t caret,
                                          std::int64_t delta_ms) {
  const std::optional<std::size_t> index = InlineTagBefore(line, caret);
  if (!index) return std::nullopt;
  const TagInLine tag = ReadWordTags(line).inline_tags[*index];
  std::string nudged = RetimedInlineTag(line, *index, tag.ms + delta_ms);
  // The caret stands at or after the tag; it keeps its distance from the line's end.
  const std::size_t new_caret = caret + nudged.size() - line.size();
  return EditedLine{std::move(nudged), new_caret};
}

}  // namespace lyrics
