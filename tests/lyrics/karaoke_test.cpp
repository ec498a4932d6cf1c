/*
 * Turns lyric lines into a text with timed units and checks which unit is being sung at a given
 * position, and how much of it is filled. The expectations go through one helper, which cuts the
 * text at the returned offsets and compares the pieces.
 */
#include "lyrics/karaoke.h"

#include <gtest/gtest.h>

namespace lyrics {
namespace {

// The fill holds byte offsets; spelling out the text they cut keeps multi-byte characters readable
// in the tables and shows a cut inside one.
struct FillCase {
  std::int64_t position_ms;
  std::string sung;     // text[0, begin)
  std::string singing;  // text[begin, end)
  double fraction;
};

void ExpectFills(const KaraokeLine& line, const std::vector<FillCase>& cases,
                 std::optional<std::int64_t> next_line_ms = std::nullopt) {
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.position_ms);
    const KaraokeFill fill = FillAt(line, c.position_ms, next_line_ms);
    EXPECT_EQ(line.text.substr(0, fill.begin), c.sung);
    EXPECT_EQ(line.text.substr(fill.begin, fill.end - fill.begin), c.singing);
    EXPECT_NEAR(fill.fraction, c.fraction, 1e-9);
  }
}

// The unit 我 runs from 12'300 to 12'610, so at 12'455 it is 155 / 310 = 0.5 filled. A boundary
// belongs to the unit that starts there, and from the closing tag on the whole text counts as sung
// with fraction 1.
TEST(Karaoke, FillsUnitByUnitInProportionToTimeInBothSyntaxes) {
  const std::vector<FillCase> cases = {
      {12'000, "", "", 0},     {12'300, "", "我", 0},     {12'455, "", "我", 0.5},
      {12'610, "我", "沒", 0}, {13'400, "我沒有", "", 1}, {20'000, "我沒有", "", 1},
  };
  for (const char* line : {"[00:12.30]<00:12.30>我<00:12.61>沒<00:12.95>有<00:13.40>",
                           "[00:12.30]我[00:12.61]沒[00:12.95]有[00:13.40]"}) {
    SCOPED_TRACE(line);
    const KaraokeLine karaoke = KaraokeOf(line);
    EXPECT_EQ(karaoke.text, "我沒有");
    ExpectFills(karaoke, cases);
  }
}

// The inline times are written for the 20'000 pass only. At 90'500 the line is 500 ms into its
// 90'000 pass, which matches 20'500 in the first.
TEST(Karaoke, ARepeatedLineFillsAtEachOfItsTimes) {
  const KaraokeLine chorus = KaraokeOf("[01:30.00][00:20.00]<00:20.00>副<00:21.00>歌<00:22.00>");
  ExpectFills(chorus, {{20'500, "", "副", 0.5},
                       {21'500, "副", "歌", 0.5},
                       {30'000, "副歌", "", 1},
                       {90'500, "", "副", 0.5},
                       {91'500, "副", "歌", 0.5}});
}

TEST(Karaoke, WordsAfterTheLastTagFillUntilTheNextLine) {
  const KaraokeLine line = KaraokeOf("[00:01.00]<00:01.00>Hello <00:02.00>world");
  EXPECT_FALSE(line.ends);
  // The last word has no closing tag, so the next line's 4'000 ends it: at 3'000 it is 1'000 /
  // 2'000 filled.
  ExpectFills(line, {{1'500, "", "Hello ", 0.5}, {3'000, "Hello ", "world", 0.5}}, 4'000);
  ExpectFills(line, {{3'000, "Hello ", "world", 1}});  // no next line: filled at once
}

TEST(Karaoke, LinesWithoutInlineTagsAreNotKaraoke) {
  const KaraokeLine line = KaraokeOf("[00:01.00]plain <00:0x.00>words");
  EXPECT_FALSE(line.timed());
  EXPECT_EQ(line.text, "plain <00:0x.00>words");
  ExpectFills(line, {{5'000, "", "", 0}});
}

}  // namespace
}  // namespace lyrics
