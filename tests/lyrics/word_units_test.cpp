/*
 * Checks how text is cut into the units that get one time stamp each. The cases compare the cut
 * pieces as strings, which also shows where spaces and punctuation end up. Text with nothing but
 * punctuation and spaces yields no units.
 */
#include "lyrics/word_units.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lyrics {
namespace {

std::vector<std::string> UnitTexts(std::string_view text) {
  std::vector<std::string> texts;
  // Units are byte ranges with an exclusive end, so each piece is cut from the original text
  // unchanged.
  for (const WordUnit& unit : WordUnits(text)) {
    texts.emplace_back(text.substr(unit.begin, unit.end - unit.begin));
  }
  return texts;
}

TEST(WordUnits, CjkPerCharacterLatinPerWordPunctuationWithTheUnitBefore) {
  const struct {
    const char* text;
    std::vector<std::string> units;
  } cases[] = {
      {"我沒有", {"我", "沒", "有"}},
      {"你好，世界。", {"你", "好，", "世", "界。"}},
      {"Hello world", {"Hello ", "world"}},
      {"I don't  know!", {"I ", "don't  ", "know!"}},
      {"我爱you 宝贝", {"我", "爱", "you ", "宝", "贝"}},
      {"かな カナ한글", {"か", "な ", "カ", "ナ", "한", "글"}},
      {"ＡＢ１　ｶ", {"Ａ", "Ｂ", "１　", "ｶ"}},  // full-width letters, digits, ideographic space
      {"  (ok) 我!", {"  (ok) ", "我!"}},        // what leads joins the first unit
      {"「你」…", {"「你」…"}},
      {"Café 2024", {"Café ", "2024"}},
      {"，。 !", {}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(UnitTexts(c.text), c.units) << c.text;
}

TEST(WordUnits, BytesThatAreNotUtf8CountAsLetters) {
  // The first two bytes form no valid sequence and the last two are a character cut short; both
  // runs still become units, split at the space.
  EXPECT_EQ(UnitTexts("\xB8\xE8 \xE6\x88"), (std::vector<std::string>{"\xB8\xE8 ", "\xE6\x88"}));
}

}  // namespace
}  // namespace lyrics
