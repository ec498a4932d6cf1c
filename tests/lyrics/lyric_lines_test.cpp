/*
 * Checks splitting text into lines at CR LF, LF or CR, and joining lines with a chosen separator.
 */
#include "lyrics/lyric_lines.h"

#include <gtest/gtest.h>

namespace lyrics {
namespace {

TEST(LyricLines, EveryKindOfBreakEndsALine) {
  const struct {
    const char* text;
    SheetLines lines;
  } cases[] = {
      {"", {""}},
      {"a", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\rc\r\nd", {"a", "b", "c", "d"}},
      {"a\r\n\r\n", {"a", ""}},
      {"a\n\r", {"a", ""}},  // LF then a lone CR: two breaks, not one CR LF
      {"\r\n", {""}},
      {"\n\n", {"", ""}},
  };
  for (const auto& c : cases) {
    // PrintToString escapes the breaks, so a failing case can be told apart in the output.
    SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
    EXPECT_EQ(SplitLines(c.text), c.lines);
  }
}

TEST(LyricLines, JoinPutsTheSeparatorBetweenLines) {
  EXPECT_EQ(JoinLines(SheetLines{"a", "", "b"}, "\n"), "a\n\nb");
  EXPECT_EQ(JoinLines(SheetLines{""}, "\r\n"), "");
  // Joining is not undone by splitting: this text splits into "a" alone, since a final break ends
  // a line and starts none.
  EXPECT_EQ(JoinLines(SheetLines{"a", ""}, "\r\n"), "a\r\n");
}

}  // namespace
}  // namespace lyrics
