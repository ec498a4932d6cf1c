#include "lyrics/syntax_losses.h"

#include <gtest/gtest.h>

namespace lyrics {
namespace {

using Kind = SyntaxLoss::Kind;

SyntaxLoss FirstWordTime(std::size_t line, std::int64_t line_ms, std::int64_t word_ms) {
  return {.line = line, .kind = Kind::kFirstWordTime, .line_ms = line_ms, .word_ms = word_ms, .text = {}};
}

SyntaxLoss WordsReadAsTag(std::size_t line, const char* text) {
  return {.line = line, .kind = Kind::kWordsReadAsTag, .line_ms = 0, .word_ms = 0, .text = text};
}

TEST(SyntaxLosses, NamesEveryLineTheOtherSyntaxCannotHoldExactly) {
  const SheetLines sheet = {
      "[ti:Song]",
      "[00:01.00]<00:01.00>我<00:01.50>们",           // 1: exact both ways
      "[00:02.00]<00:02.30>晚<00:02.60>了",           // 2: the first word starts after the line
      "[00:03.00]<00:03.00>a[00:09.00]b<00:04.00>",   // 3: a bracketed time among A2 words
      "[00:05.00]<00:05.00>[00:05.50]x",              // 4: would become a second line tag
      "[00:06.00]我[00:06.50]们<00:07.00>",            // 5: an angled time among ESLyric words
      "[01:30.10][00:23.45]<00:23.45>副<00:23.80>歌",  // 6: a repeat, the anchor matches
      "[01:30.10][00:23.45]<00:23.50>副<00:23.80>歌",  // 7: the anchor does not
      "<00:08.00>no line tag<00:09.00>",              // 8: the first tag becomes the line tag
      "[00:10.00]plain <words> [in brackets]",        // 9: no word times, nothing to convert
      "[00:11.00]<00:12.00>a<0:12.5>b",                // 10: both kinds at once
  };
  const std::vector<SyntaxLoss> to_eslyric = {
      FirstWordTime(2, 2'000, 2'300), WordsReadAsTag(3, "[00:09.00]"), WordsReadAsTag(4, "[00:05.50]"),
      FirstWordTime(7, 23'450, 23'500), FirstWordTime(10, 11'000, 12'000),
  };
  EXPECT_EQ(SyntaxLosses(sheet, InlineSyntax::kEsLyric), to_eslyric);
  EXPECT_EQ(SyntaxLosses(sheet, InlineSyntax::kA2), (std::vector<SyntaxLoss>{WordsReadAsTag(5, "<00:07.00>")}));
}

// What is reported exact must come back exact: written in the other syntax and
// back, every such line is as it was.
TEST(SyntaxLosses, LinesWithoutLossComeBackByteForByte) {
  const SheetLines sheet = {"[00:01.00]<00:01.00>我<00:01.50>们<00:02.00>",
                            "[01:30.10][00:23.45]<00:23.45>副<00:23.80>歌",
                            "[00:01.00]<00:01.00>Hello <0:1.5>world"};
  ASSERT_TRUE(SyntaxLosses(sheet, InlineSyntax::kEsLyric).empty());
  for (const std::string& line : sheet) {
    EXPECT_EQ(WithInlineSyntax(WithInlineSyntax(line, InlineSyntax::kEsLyric), InlineSyntax::kA2), line);
  }
}

}  // namespace
}  // namespace lyrics
