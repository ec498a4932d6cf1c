/*
 * Exercises the splitting of words into the units that carry ruby, the pairing of a romanization
 * with those units, and the insertion of romanized lines into a sheet. Units come back as byte
 * ranges, so a helper cuts them out of the words to compare them as text. The insertion test calls
 * the function twice and feeds the lines and marks of the first result into the second call.
 */
#include "lyrics/ruby_bases.h"

#include <gtest/gtest.h>

#include "lyrics/romanization_lines.h"

namespace lyrics {
namespace {

std::vector<std::string> BaseTexts(std::string_view words) {
  std::vector<std::string> texts;
  // The end offset is exclusive, and spaces or punctuation inside a range stay in the text, as in
  // "you ".
  for (const WordUnit& base : RubyBases(words)) texts.emplace_back(words.substr(base.begin, base.end - base.begin));
  return texts;
}

TEST(RubyBases, WordUnitsWithSmallKanaJoined) {
  const struct {
    const char* words;
    std::vector<std::string> bases;
  } cases[] = {
      {"我爱you 宝贝", {"我", "爱", "you ", "宝", "贝"}},
      {"きょうは", {"きょ", "う", "は"}},
      {"きって", {"き", "って"}},
      {"あっ", {"あっ"}},
      {"ラーメン！", {"ラー", "メ", "ン！"}},
      {"ャ我", {"ャ", "我"}},  // nothing to join at the start
      {"我ょ", {"我", "ょ"}},  // nor after a Han character
      {"사랑해", {"사", "랑", "해"}},
  };
  for (const auto& c : cases) EXPECT_EQ(BaseTexts(c.words), c.bases) << c.words;
}

TEST(RubyOver, OneSyllablePerBaseOrNone) {
  const auto ruby = RubyOver("きょうは晴れ", "kyo u ha 晴 re");
  ASSERT_TRUE(ruby);
  ASSERT_EQ(ruby->size(), 5u);
  EXPECT_EQ((*ruby)[0].text, "kyo");
  // Offsets count bytes: two kana of three bytes each end at 6.
  EXPECT_EQ((*ruby)[0].base.end, std::string_view("きょ").size());
  // Three bases against two syllables give no ruby at all, not a partial pairing.
  EXPECT_FALSE(RubyOver("我爱你", "wǒ ài"));
  EXPECT_FALSE(RubyOver("", ""));
}

TEST(WithRomanization, AddsBelowTheGroupKeepsCorrectionsUnlessAsked) {
  const SheetLines lines = {"[ti:歌]",
                            "[00:01.00]<00:01.00>我<00:01.50>爱<00:02.00>",
                            "[00:01.00]吾愛",
                            "[00:03.00]你",
                            "[00:03.00]nǐ!",
                            "[00:04.00]la la",
                            "未打"};
  // Wrapping its input shows exactly what was passed in: r(我爱) proves that the word times were
  // taken out first.
  const Romanize romanize = [](std::string_view words) { return "r(" + std::string(words) + ")"; };
  const AddedRomanization added = WithRomanization(lines, {}, romanize, false);
  EXPECT_EQ(added.sheet.lines,
            (SheetLines{"[ti:歌]", "[00:01.00]<00:01.00>我<00:01.50>爱<00:02.00>", "[00:01.00]吾愛",
                        "[00:01.00]r(我爱)", "[00:03.00]你", "[00:03.00]nǐ!", "[00:04.00]la la", "未打",
                        "r(未打)"}));
  EXPECT_EQ(added.sheet.marks.back(), LineRole::kRomanization);
  EXPECT_EQ(added.added, 2u);
  EXPECT_EQ(added.kept, 1u);

  // With true, the two lines added before and the kept nǐ! are all written anew, so three are
  // replaced and the sheet does not grow.
  const AddedRomanization again = WithRomanization(added.sheet.lines, added.sheet.marks, romanize, true);
  EXPECT_EQ(again.sheet.lines[5], "[00:03.00]r(你)");
  EXPECT_EQ(again.sheet.lines.size(), added.sheet.lines.size());
  EXPECT_EQ(again.replaced, 3u);
}

}  // namespace
}  // namespace lyrics
