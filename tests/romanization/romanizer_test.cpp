/*
 * Checks how Romanizer spells lyric lines in Latin letters in three tone styles, and how ReadingOf
 * picks one reading for a whole song. The tone style is fixed when a Romanizer is built, while the
 * reading is passed with each line. One test hands Romanizer::Line to lyrics::WithRomanization as
 * a callback and parses the result with RubyOver and LineRoles, so the spacing that Line produces
 * has to suit those parsers.
 */
#include "romanization/romanizer.h"

#include <gtest/gtest.h>

#include "lyrics/line_pairs.h"
#include "lyrics/romanization_lines.h"
#include "lyrics/ruby_bases.h"

namespace romanization {
namespace {

// The rows pin spacing and punctuation as well as tones: full-width marks become ASCII and cling
// to their syllable, and Latin words pass unchanged. 绿女 keeps its ü even without tones.
TEST(Romanizer, PinyinInEachToneStyle) {
  const struct {
    const char* words;
    const char* marks;
    const char* numbers;
    const char* none;
  } cases[] = {
      {"银行", "yín xíng", "yin2 xing2", "yin xing"},
      {"我爱你，中国。", "wǒ ài nǐ, zhōng guó.", "wo3 ai4 ni3, zhong1 guo2.", "wo ai ni, zhong guo."},
      {"绿女", "lǜ nǚ", "lü4 nü3", "lü nü"},
      {"我爱you 宝贝", "wǒ ài you bǎo bèi", "wo3 ai4 you bao3 bei4", "wo ai you bao bei"},
      {"「你」！", "\"nǐ\"!", "\"ni3\"!", "\"ni\"!"},
      {"Café au lait", "Café au lait", "Café au lait", "Café au lait"},
  };
  Romanizer marks(ToneStyle::kMarks);
  Romanizer numbers(ToneStyle::kNumbers);
  Romanizer none(ToneStyle::kNone);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words);
    EXPECT_EQ(marks.Line(c.words, Reading::kChinese), c.marks);
    EXPECT_EQ(numbers.Line(c.words, Reading::kChinese), c.numbers);
    EXPECT_EQ(none.Line(c.words, Reading::kChinese), c.none);
  }
}

TEST(Romanizer, KanaAndHangulKanjiStayForTheUser) {
  Romanizer romanizer(ToneStyle::kMarks);
  // 晴 stays as it is although the reading passed is Chinese, because the line holds kana. 永遠 below
  // has no kana, so there the reading has to say it is Japanese.
  EXPECT_EQ(romanizer.Line("きょうは晴れ", Reading::kChinese), "kyo u ha 晴 re");
  // The long-vowel mark turns into a macron on the syllable before it, and a small っ doubles the
  // consonant that follows. At the end of a line, as in あっ, there is none to double and it
  // vanishes.
  EXPECT_EQ(romanizer.Line("ラーメン、きって", Reading::kChinese), "rā me n, ki tte");
  EXPECT_EQ(romanizer.Line("あっ", Reading::kChinese), "a");
  EXPECT_EQ(romanizer.Line("永遠", Reading::kJapanese), "永 遠");
  EXPECT_EQ(romanizer.Line("사랑해", Reading::kChinese), "sa lang hae");
}

// A word-timed line's romanization puts one syllable over each unit, and the
// line it makes reads back as the original's romanization.
TEST(Romanizer, WordTimedLinesGetOneSyllablePerUnit) {
  Romanizer romanizer(ToneStyle::kNumbers);
  const lyrics::SheetLines lines = {"[00:12.30]<00:12.30>我<00:12.61>沒<00:13.00>有 love<00:13.40>",
                                    "[00:14.00]<00:14.00>きょ<00:14.20>う<00:14.50>は"};
  const auto added = lyrics::WithRomanization(
      lines, {}, [&](std::string_view words) { return romanizer.Line(words, Reading::kChinese); }, false);
  // Two lines went in and four came out, each original followed by its romanization, which is why
  // the loop below looks at original + 1. The romanization keeps the line tag and drops the word
  // tags.
  EXPECT_EQ(added.sheet.lines[1], "[00:12.30]wo3 mei2 you3 love");
  EXPECT_EQ(added.sheet.lines[3], "[00:14.00]kyo u ha");
  for (const std::size_t original : {0u, 2u}) {
    const std::string words = lyrics::WordsOf(added.sheet.lines[original]);
    const auto ruby = lyrics::RubyOver(words, lyrics::WordsOf(added.sheet.lines[original + 1]));
    ASSERT_TRUE(ruby) << words;
    EXPECT_EQ(ruby->size(), lyrics::RubyBases(words).size());
  }
  EXPECT_EQ(lyrics::LineRoles(added.sheet.lines)[1], lyrics::LineRole::kRomanization);
}

TEST(ReadingOf, JapaneseWhenAQuarterOfTheCjkLinesHoldKana) {
  // One of four CJK lines holds kana, which just reaches the quarter. Counting "hello" would make
  // it one of five, the share that gives Chinese in the next check.
  EXPECT_EQ(ReadingOf({"君が好き", "永遠", "永遠", "永遠", "hello"}), Reading::kJapanese);
  EXPECT_EQ(ReadingOf({"君が好き", "永远", "永远", "永远", "永远"}), Reading::kChinese);
  EXPECT_EQ(ReadingOf({"la la"}), Reading::kChinese);
}

}  // namespace
}  // namespace romanization
