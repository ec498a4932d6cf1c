/*
 * Exercises word-by-word timing of a lyric line: adding a stamp, foretelling the next one, taking
 * the last one off and shifting one in time. Editing calls return the new line together with a
 * caret, and a run of stamps works by feeding both into the next call. Carets and offsets are byte
 * positions in the UTF-8 line, tags included. An empty optional means there was nothing to edit.
 */
#include "lyrics/word_timing.h"

#include <gtest/gtest.h>

namespace lyrics {
namespace {

// Presses word-mode stamps at the given times, as the window would, starting
// with the caret at the line's start; returns the line and the caret after each.
std::vector<EditedLine> Stamps(std::string line, InlineSyntax syntax,
                               std::initializer_list<std::int64_t> times) {
  // Holds one entry for each press that took effect; the first refused press ends the run, so the
  // size tells how many succeeded.
  std::vector<EditedLine> steps;
  std::size_t caret = 0;
  for (const std::int64_t ms : times) {
    const std::optional<EditedLine> stamped = StampWord(line, syntax, caret, ms);
    if (!stamped) break;
    line = stamped->line;
    caret = stamped->caret;
    steps.push_back(*stamped);
  }
  return steps;
}

TEST(StampWord, TimesAChineseLineCharacterByCharacterInBothSyntaxes) {
  const struct {
    InlineSyntax syntax;
    std::vector<std::string> lines;
    std::vector<std::string> after_caret;  // what follows the caret after each press
  } cases[] = {
      {InlineSyntax::kA2,
       {"[00:12.30]<00:12.30>我，沒有", "[00:12.30]<00:12.30>我，<00:12.61>沒有",
        "[00:12.30]<00:12.30>我，<00:12.61>沒<00:12.95>有",
        "[00:12.30]<00:12.30>我，<00:12.61>沒<00:12.95>有<00:13.40>"},
       {"沒有", "有", "", ""}},
      {InlineSyntax::kEsLyric,
       {"[00:12.30]我，沒有", "[00:12.30]我，[00:12.61]沒有",
        "[00:12.30]我，[00:12.61]沒[00:12.95]有",
        "[00:12.30]我，[00:12.61]沒[00:12.95]有[00:13.40]"},
       {"沒有", "有", "", ""}},
  };
  for (const auto& c : cases) {
    const std::vector<EditedLine> steps =
        Stamps("我，沒有", c.syntax, {12'300, 12'610, 12'950, 13'400, 14'000});
    ASSERT_EQ(steps.size(), 4u);  // the fifth press finds the line done
    for (std::size_t i = 0; i < steps.size(); ++i) {
      EXPECT_EQ(steps[i].line, c.lines[i]);
      // The caret lands before the unit after the stamped one: the first press marks 我， and leaves
      // 沒有 ahead. The last unit leaves nothing ahead, and one more press then adds the end tag.
      EXPECT_EQ(steps[i].line.substr(steps[i].caret), c.after_caret[i]);
    }
  }
}

TEST(StampWord, FirstStampReplacesTheNewestLineTagAndKeepsRepeats) {
  // 95'000 ms is 01:35.00. It replaces the front tag 01:30.10 and also becomes the first word's
  // tag, while the repeat at 00:23.45 stays.
  EXPECT_EQ(StampWord("[01:30.10][00:23.45]Hello world", InlineSyntax::kA2, 0, 95'000)->line,
            "[01:35.00][00:23.45]<01:35.00>Hello world");
  EXPECT_EQ(StampWord("[00:23.45]<00:23.45>Hello world", InlineSyntax::kEsLyric, 0, 24'000)->line,
            "[00:23.45]<00:23.45>Hello <00:24.00>world");  // a line keeps its own syntax
}

TEST(NextWordStep, ShowsTheUnitTheNextStampMarks) {
  const struct {
    const char* line;
    InlineSyntax syntax;
    // Caret 16 in the fourth case is the 10-byte line tag plus the 6 bytes of "Hello ", so "my "
    // comes next. With caret 0 the step still goes past words already stamped, as the second case
    // shows.
    std::size_t caret;
    WordStep::Kind kind;
    const char* unit;
  } cases[] = {
      {"Hello my world", InlineSyntax::kA2, 0, WordStep::Kind::kStampUnit, "Hello "},
      {"[00:01.00]<00:01.00>Hello my world", InlineSyntax::kA2, 0, WordStep::Kind::kStampUnit,
       "my "},
      {"[00:01.00]Hello my world", InlineSyntax::kEsLyric, 0, WordStep::Kind::kStampUnit, "Hello "},
      {"[00:01.00]Hello my world", InlineSyntax::kEsLyric, 16, WordStep::Kind::kStampUnit, "my "},
      {"[00:01.00]<00:01.00>Hello <00:02.00>my world", InlineSyntax::kA2, 0,
       WordStep::Kind::kStampUnit, "world"},
      // Another tool's tags per word in Chinese: the stamp goes after them.
      {"[00:01.00]<00:01.00>我们<00:02.00>一起", InlineSyntax::kA2, 0, WordStep::Kind::kStampUnit,
       "起"},
      {"[00:01.00]<00:01.00>Hi", InlineSyntax::kA2, 0, WordStep::Kind::kEndTag, ""},
      {"[00:01.00]<00:01.00>Hi<00:02.00>", InlineSyntax::kA2, 0, WordStep::Kind::kDone, ""},
      {"[00:01.00]Hi[00:02.00] ", InlineSyntax::kEsLyric, 0, WordStep::Kind::kDone, ""},
      {"[00:01.00]", InlineSyntax::kA2, 0, WordStep::Kind::kDone, ""},
      {"…", InlineSyntax::kA2, 0, WordStep::Kind::kDone, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const WordStep step = NextWordStep(c.line, c.syntax, c.caret);
    EXPECT_EQ(step.kind, c.kind);
    // The offset and length refer to the line as passed in, tags included; for an end tag or a
    // finished line the unit is empty.
    EXPECT_EQ(std::string_view(c.line).substr(step.offset, step.length), c.unit);
  }
}

TEST(WithoutLastInlineTag, TakesOffTheLastStampOnly) {
  const auto removed = WithoutLastInlineTag("[00:01.00]<00:01.00>a<00:02.00>b");
  ASSERT_TRUE(removed);
  EXPECT_EQ(removed->line, "[00:01.00]<00:01.00>ab");
  // The caret goes where the removed tag stood: 10 bytes of line tag, 10 of word tag and 1 for
  // "a".
  EXPECT_EQ(removed->caret, 21u);
  EXPECT_EQ(WithoutLastInlineTag("[00:01.00]<00:01.00>a")->line, "[00:01.00]a");
  // Neither the line tag nor a tag with a broken time counts as a stamp to remove.
  EXPECT_FALSE(WithoutLastInlineTag("[00:01.00]a<00:0x.00>"));
}

TEST(NudgedInlineTag, MovesTheTagBeforeTheCaretNeverPastItsNeighbours) {
  const std::string a2 = "[00:01.00]<00:01.00>a<00:02.00>b<00:03.00>";
  const std::string es = "[00:01.00]a[00:02.00]b[00:03.00]";
  const struct {
    std::string line;
    // In a2 the word tags span bytes 10 to 20, 21 to 31 and 32 to 42. Carets 32 and 33 therefore
    // both pick the middle tag, since the third has not ended yet, and caret 19 still lies inside
    // the first.
    std::size_t caret;
    // A shift too large stops at the neighbouring tag's time, so equal times are allowed. In a2
    // the first word tag is not held by the line tag and can go down to zero. In the last case 1.5
    // s plus 200 ms stops at 1.6 s; the moved tag is rewritten in full form and its neighbour is
    // left as it was.
    std::int64_t delta_ms;
    std::optional<std::string> nudged;
  } cases[] = {
      {a2, 32, 100, "[00:01.00]<00:01.00>a<00:02.10>b<00:03.00>"},
      {a2, 33, -10, "[00:01.00]<00:01.00>a<00:01.99>b<00:03.00>"},
      {a2, 32, 5'000, "[00:01.00]<00:01.00>a<00:03.00>b<00:03.00>"},
      {a2, 32, -5'000, "[00:01.00]<00:01.00>a<00:01.00>b<00:03.00>"},
      {a2, 20, -5'000, "[00:01.00]<00:00.00>a<00:02.00>b<00:03.00>"},
      {a2, 19, 100, std::nullopt},  // nothing but the line tag before the caret
      {es, 21, -5'000, "[00:01.00]a[00:01.00]b[00:03.00]"},  // the line tag bounds it
      {"[00:01.00]<0:1.5>a<0:1.6>", 17, 200, "[00:01.00]<00:01.60>a<0:1.6>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line + " caret " + std::to_string(c.caret) + " " + std::to_string(c.delta_ms));
    const std::optional<EditedLine> nudged = NudgedInlineTag(c.line, c.caret, c.delta_ms);
    ASSERT_EQ(nudged.has_value(), c.nudged.has_value());
    if (!nudged) continue;
    EXPECT_EQ(nudged->line, *c.nudged);
    // The text after the caret must keep its length even when the tag grows: "<0:1.5>" becomes
    // "<00:01.60>", three bytes longer, so the caret moves from 17 to 20.
    EXPECT_EQ(nudged->line.size() - nudged->caret, c.line.size() - c.caret);
  }
}

}  // namespace
}  // namespace lyrics
