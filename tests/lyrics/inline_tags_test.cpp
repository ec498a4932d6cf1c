/*
 * Feeds literal lyric lines to the functions that read, convert, strip and write word time tags in
 * two syntaxes, and compares the results with literal values. Reading splits a line's tags into
 * leading line tags and inline tags; conversion and stripping then work on the text itself, so
 * their results are compared as strings. The tests share no state and need no order.
 */
#include "lyrics/inline_tags.h"

#include <gtest/gtest.h>

namespace lyrics {
namespace {

// In the ESLyric rows the leading tag counts as a line tag and is not repeated among the inline
// times: three bracketed tags give one line tag and two times. The A2 rows list the repeat, as in
// 12'300. A line with no inline tags reports kA2.
TEST(WordTags, ReadsBothSyntaxesAndLineTagRepeats) {
  const struct {
    const char* line;
    std::size_t line_tags;
    std::vector<std::int64_t> inline_ms;
    InlineSyntax syntax;
  } cases[] = {
      {"[00:12.30]<00:12.30>我<00:12.61>沒<00:13.40>",
       1,
       {12'300, 12'610, 13'400},
       InlineSyntax::kA2},
      {"[00:12.30]我[00:12.61]沒[00:13.40]", 1, {12'610, 13'400}, InlineSyntax::kEsLyric},
      {"[01:30.10][00:23.45]<00:23.45>a <0:24.5>b", 2, {23'450, 24'500}, InlineSyntax::kA2},
      {"<00:01.00>no line tag", 0, {1'000}, InlineSyntax::kA2},
      // Malformed tags, and tags in the other brackets, are words.
      {"[00:01.00]<00:01.00>a<00:1x.00>b[00:03.00]c<00:04.0>",
       1,
       {1'000, 4'000},
       InlineSyntax::kA2},
      {"[00:01.00]a<b>[ar:x][00:02.00]c<00:03.00>", 1, {2'000}, InlineSyntax::kEsLyric},
      {"[00:01.00]plain words", 1, {}, InlineSyntax::kA2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const WordTags tags = ReadWordTags(c.line);
    EXPECT_EQ(tags.line_tags.size(), c.line_tags);
    // Collecting the times into one vector lets a single comparison check their number, order and
    // values.
    std::vector<std::int64_t> inline_ms;
    for (const TagInLine& tag : tags.inline_tags) inline_ms.push_back(tag.ms);
    EXPECT_EQ(inline_ms, c.inline_ms);
    EXPECT_EQ(tags.syntax, c.syntax);
  }
}

TEST(WordTags, AnchorIsTheLineTagTheInlineTimesFollow) {
  EXPECT_EQ(ReadWordTags("[01:30.10][00:23.45]<00:23.45>a<00:24.00>").Anchor()->ms, 23'450);
  // The last leading tag counts, whichever is later in time: 01:30.10 is 60'000 + 30'000 + 100 =
  // 90'100 ms. The next case keeps its line tag as anchor although the inline time comes before
  // it.
  EXPECT_EQ(ReadWordTags("[00:23.45][01:30.10]a[01:31.00]b").Anchor()->ms, 90'100);
  EXPECT_EQ(ReadWordTags("[00:05.00]<00:01.00>early").Anchor()->ms, 5'000);
  EXPECT_FALSE(ReadWordTags("<00:01.00>a").Anchor());
}

TEST(InlineSyntax, FileSyntaxIsThatOfTheFirstWordTimedLine) {
  // The second line has a line tag alone and decides nothing; the third has an inline tag and
  // settles the answer before the A2 line is reached.
  EXPECT_EQ(DetectInlineSyntax({"[ti:x]", "[00:01.00]a", "[00:02.00]b[00:03.00]", "<00:04.00>c"}),
            InlineSyntax::kEsLyric);
  EXPECT_EQ(DetectInlineSyntax({"[00:01.00]<00:01.00>a", "[00:02.00]b[00:03.00]"}),
            InlineSyntax::kA2);
  EXPECT_EQ(DetectInlineSyntax({"[00:01.00]a", "b"}), std::nullopt);
}

TEST(InlineSyntax, ConversionKeepsTimesAsWrittenAndComesBack) {
  const struct {
    const char* a2;
    const char* eslyric;
  } cases[] = {
      {"[00:12.30]<00:12.30>我<00:12.61>沒<00:12.95>有<00:13.40>",
       "[00:12.30]我[00:12.61]沒[00:12.95]有[00:13.40]"},
      {"[00:01.00]<00:01.00>Hello <0:1.5>world", "[00:01.00]Hello [0:1.5]world"},
      {"[01:30.10][00:23.45]<00:23.45>副<00:23.80>歌", "[01:30.10][00:23.45]副[00:23.80]歌"},
      {"[00:01.00]<00:01.00>a<00:1x.00>b<00:02.00>", "[00:01.00]a<00:1x.00>b[00:02.00]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a2);
    EXPECT_EQ(WithInlineSyntax(c.a2, InlineSyntax::kEsLyric), c.eslyric);
    // The way back must rebuild the leading A2 tag that the ESLyric form leaves out. It copies the
    // last line tag, so the row with two line tags gets <00:23.45>, not <01:30.10>.
    EXPECT_EQ(WithInlineSyntax(c.eslyric, InlineSyntax::kA2), c.a2);
    EXPECT_EQ(WithInlineSyntax(c.a2, InlineSyntax::kA2), c.a2);
  }
  // Without a line tag, the first A2 tag becomes it.
  EXPECT_EQ(WithInlineSyntax("<00:01.00>a<00:02.00>", InlineSyntax::kEsLyric),
            "[00:01.00]a[00:02.00]");
  EXPECT_EQ(WithInlineSyntax("[00:01.00]plain", InlineSyntax::kA2), "[00:01.00]plain");
}

TEST(InlineSyntax, PlainExportKeepsLineTagsAndMalformedTags) {
  EXPECT_EQ(WithoutInlineTags("[01:30.10][00:23.45]<00:23.45>副<00:23.80>歌<00:24.00>"),
            "[01:30.10][00:23.45]副歌");
  EXPECT_EQ(WithoutInlineTags("[00:12.30]我[00:12.61]沒[00:13.40]"), "[00:12.30]我沒");
  EXPECT_EQ(WithoutInlineTags("[00:01.00]a<00:1x.00>b<>c"), "[00:01.00]a<00:1x.00>b<>c");
}

TEST(InlineSyntax, StampsAreWrittenAsClocksShowThem) {
  // Hundredths are cut, not rounded: 12'619 ms gives .61, where rounding would give .62.
  EXPECT_EQ(InlineStampText(12'619, InlineSyntax::kA2), "<00:12.61>");
  EXPECT_EQ(InlineStampText(12'619, InlineSyntax::kEsLyric), "[00:12.61]");
}

}  // namespace
}  // namespace lyrics
