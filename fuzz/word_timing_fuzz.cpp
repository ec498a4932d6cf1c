// Word-timing edits on arbitrary lines: inline tags read back where they were
// found, stamps walk a line unit by unit to its end tag and come off again,
// nudges keep a tag between its neighbours, no edit loses a byte of the words,
// a syntax conversion keeps the words unless it said it would not and there
// and back restores a line it called exact, and the waveform's
// inline markers land within the span they are given.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "lyrics/inline_tags.h"
#include "lyrics/karaoke.h"
#include "lyrics/lyric_lines.h"
#include "lyrics/syntax_losses.h"
#include "lyrics/tag_positions.h"
#include "lyrics/time_tag.h"
#include "lyrics/word_timing.h"
#include "lyrics/word_units.h"

namespace lyrics {
namespace {

// The words: the line less every time tag, leading or inline.
std::string Words(std::string_view line) {
  const std::string without_inline = WithoutInlineTags(line);
  return std::string(std::string_view(without_inline).substr(ReadWordTags(without_inline).body()));
}

void CheckReading(std::string_view line) {
  const WordTags tags = ReadWordTags(line);
  std::size_t pos = tags.body();
  const TagBrackets brackets = tags.syntax == InlineSyntax::kA2 ? kAngleBrackets : TagBrackets{};
  for (const TagInLine& tag : tags.inline_tags) {
    Check(tag.offset >= pos && tag.end() <= line.size(),
          "inline tags are in order, after the line tags");
    const std::optional<TimeTagRead> read = ReadLeadingTimeTag(line.substr(tag.offset), brackets);
    Check(read && read->length == tag.length && read->ms == tag.ms, "an inline tag reads back");
    pos = tag.end();
  }
  std::size_t covered = 0;
  const std::string words = Words(line);
  for (const WordUnit& unit : WordUnits(words)) {
    Check(unit.begin == covered && unit.end > unit.begin, "units tile the words");
    covered = unit.end;
  }
  Check(covered == 0 || covered == words.size(), "units cover the words");
}

void CheckStamping(std::string line, InlineSyntax syntax) {
  const std::string words = Words(line);
  const std::size_t presses = WordUnits(Words(line)).size() + 2;
  std::size_t caret = 0;
  std::int64_t ms = 1'000;
  for (std::size_t press = 0;; ++press) {
    const std::optional<EditedLine> stamped = StampWord(line, syntax, caret, ms += 370);
    if (!stamped) break;
    Check(press < presses, "stamping reaches the end of the line");
    Check(Words(stamped->line) == words, "a stamp keeps the words");
    Check(stamped->caret <= stamped->line.size(), "the caret stays in the line");
    const std::size_t tags_before = ReadWordTags(line).inline_tags.size();
    if (tags_before > 0) {
      Check(WithoutLastInlineTag(stamped->line)->line == line, "a stamp comes off again");
    }
    line = stamped->line;
    caret = stamped->caret;
  }
}

void CheckNudge(std::string_view line, std::int64_t delta_ms) {
  const WordTags tags = ReadWordTags(line);
  for (std::size_t caret = 0; caret <= line.size(); caret += line.size() / 32 + 1) {
    const std::optional<EditedLine> nudged = NudgedInlineTag(line, caret, delta_ms);
    Check(nudged.has_value() == InlineTagBefore(line, caret).has_value(),
          "a tag before the caret moves");
    if (!nudged) continue;
    const WordTags after = ReadWordTags(nudged->line);
    Check(after.inline_tags.size() == tags.inline_tags.size() && Words(nudged->line) == Words(line),
          "a nudge changes one tag's time only");
    const std::size_t i = *InlineTagBefore(line, caret);
    const std::int64_t ms = after.inline_tags[i].ms;
    const bool ordered =
        (i == 0 || tags.inline_tags[i - 1].ms <= tags.inline_tags[i].ms) &&
        (i + 1 == tags.inline_tags.size() || tags.inline_tags[i].ms <= tags.inline_tags[i + 1].ms);
    if (ordered && after.inline_tags[i].ms != tags.inline_tags[i].ms) {
      Check((i == 0 || ms >= tags.inline_tags[i - 1].ms) &&
                (i + 1 == tags.inline_tags.size() || ms <= tags.inline_tags[i + 1].ms),
            "a nudge never passes a neighbour");
    }
  }
}

// A conversion that SyntaxLosses calls exact keeps the words and every time,
// and comes back to the line; one it names as turning words into a tag does.
void CheckConversion(const std::string& line) {
  const WordTags tags = ReadWordTags(line);
  if (tags.inline_tags.empty()) return;
  const std::string words = Words(line);
  const InlineSyntax other =
      tags.syntax == InlineSyntax::kA2 ? InlineSyntax::kEsLyric : InlineSyntax::kA2;
  const std::string converted = WithInlineSyntax(line, other);
  const std::vector<SyntaxLoss> losses = SyntaxLosses({line}, other);
  const bool words_lost = std::any_of(losses.begin(), losses.end(), [](const SyntaxLoss& loss) {
    return loss.kind == SyntaxLoss::Kind::kWordsReadAsTag;
  });
  Check(words_lost == (Words(converted) != words), "a conversion keeps the words unless it says not");
  if (!losses.empty()) return;
  const bool first_as_anchor =
      tags.syntax == InlineSyntax::kEsLyric ||
      (tags.Anchor() && tags.inline_tags.front().offset == tags.body() &&
       line.substr(tags.Anchor()->offset + 1, tags.Anchor()->length - 2) ==
           line.substr(tags.body() + 1, tags.inline_tags.front().length - 2));
  // A line timed only at its first unit has no inline tag in ESLyric: nothing to convert back.
  if (first_as_anchor && !ReadWordTags(converted).inline_tags.empty()) {
    Check(WithInlineSyntax(converted, tags.syntax) == line,
          "a conversion there and back restores the line");
  }
}

void CheckKaraoke(std::string_view line) {
  const KaraokeLine karaoke = KaraokeOf(line);
  for (const KaraokeLine::Mark& mark : karaoke.marks) {
    for (const std::int64_t position : {mark.ms - 1, mark.ms, mark.ms + 1}) {
      const KaraokeFill fill = FillAt(karaoke, position, mark.ms + 500);
      Check(fill.begin <= fill.end && fill.end <= karaoke.text.size(), "the fill lies in the text");
      Check(fill.fraction >= 0 && fill.fraction <= 1, "the fill fraction is a fraction");
    }
  }
}

// A marker dropped at either end of its span (a drop is never far past the
// song) moves that tag only, and within the span.
void CheckPositions(std::string_view line) {
  const LineTagPositions positions = TagPositionsOf(line);
  Check(positions.words == Words(line), "the label is the words");
  Check(positions.inline_tags.size() == ReadWordTags(line).inline_tags.size(), "every inline tag is a marker");
  for (std::size_t i = 0; i < positions.inline_tags.size(); ++i) {
    const InlineTagPosition& tag = positions.inline_tags[i];
    Check(tag.earliest_ms >= 0 && tag.earliest_ms <= tag.latest_ms, "a span is a time range");
    for (const std::int64_t ms : {tag.earliest_ms, std::min(tag.latest_ms, tag.earliest_ms + 600'000)}) {
      const std::string retimed = RetimedInlineTag(line, i, ms);
      const WordTags after = ReadWordTags(retimed);
      Check(after.inline_tags.size() == positions.inline_tags.size() && Words(retimed) == positions.words,
            "a drop moves one tag");
      Check(after.inline_tags[i].ms >= tag.earliest_ms && after.inline_tags[i].ms <= tag.latest_ms,
            "a drop stays within the span");
    }
  }
}

}  // namespace
}  // namespace lyrics

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lyrics;
  std::int16_t delta = 0;
  if (size >= sizeof delta) {
    std::memcpy(&delta, data, sizeof delta);
    data += sizeof delta;
    size -= sizeof delta;
  }
  for (const std::string& line : SplitLines({reinterpret_cast<const char*>(data), size})) {
    CheckReading(line);
    // A press costs the line's length: longer lines would only slow the search.
    if (line.size() <= 256) {
      CheckStamping(line, InlineSyntax::kA2);
      CheckStamping(line, InlineSyntax::kEsLyric);
    }
    CheckNudge(line, delta);
    CheckConversion(line);
    CheckKaraoke(line);
    CheckPositions(line);
  }
  return 0;
}
