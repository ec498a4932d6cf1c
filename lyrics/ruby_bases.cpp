#include "lyrics/ruby_bases.h"

#include <algorithm>

#include "lyrics/code_points.h"

namespace lyrics {
namespace {

bool IsSmallTsu(char32_t c) { return c == 0x3063 || c == 0x30C3; }

// A kana that sounds only with the kana before it.
bool JoinsKanaBefore(char32_t c) {
  switch (c) {
    case 0x3041: case 0x3043: case 0x3045: case 0x3047: case 0x3049:  // ぁぃぅぇぉ
    case 0x3083: case 0x3085: case 0x3087: case 0x308E:                // ゃゅょゎ
    case 0x30A1: case 0x30A3: case 0x30A5: case 0x30A7: case 0x30A9:  // ァィゥェォ
    case 0x30E3: case 0x30E5: case 0x30E7: case 0x30EE:                // ャュョヮ
    case 0x30FC:                                                       // ー
      return true;
    default:
      return false;
  }
}

char32_t FirstCodePoint(std::string_view words, const WordUnit& unit) {
  return DecodeAt(words, unit.begin).code;
}

// The unit's first character that is not punctuation or space before it (the
// first unit takes in what leads the line).
char32_t UnitCharacter(std::string_view words, const WordUnit& unit) {
  for (std::size_t pos = unit.begin; pos < unit.end;) {
    const CodePointAt c = DecodeAt(words, pos);
    if (IsCjkCharacter(c.code) || IsLatinLetter(c.code)) return c.code;
    pos += c.length;
  }
  return FirstCodePoint(words, unit);
}

std::vector<std::string_view> Syllables(std::string_view text) {
  std::vector<std::string_view> syllables;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t begin = text.find_first_not_of(' ', pos);
    if (begin == std::string_view::npos) break;
    const std::size_t end = std::min(text.find(' ', begin), text.size());
    syllables.push_back(text.substr(begin, end - begin));
    pos = end;
  }
  return syllables;
}

}  // namespace

std::vector<WordUnit> RubyBases(std::string_view words) {
  const std::vector<WordUnit> units = WordUnits(words);
  std::vector<WordUnit> bases;
  bool tsu_waits = false;  // the base before is a small tsu that joins this one
  for (const WordUnit& unit : units) {
    const char32_t c = UnitCharacter(words, unit);
    const bool joins_before = !bases.empty() && IsKana(UnitCharacter(words, bases.back())) && IsKana(c) &&
                              (JoinsKanaBefore(c) || tsu_waits);
    if (joins_before) {
      bases.back().end = unit.end;
    } else {
      bases.push_back(unit);
    }
    tsu_waits = IsSmallTsu(c) && !joins_before;
  }
  // A small tsu at the end (あっ) has no kana after it to join.
  if (tsu_waits && bases.size() > 1 && IsKana(UnitCharacter(words, bases[bases.size() - 2]))) {
    bases[bases.size() - 2].end = bases.back().end;
    bases.pop_back();
  }
  return bases;
}

std::optional<std::vector<Ruby>> RubyOver(std::string_view original_words,
                                          std::string_view romanization_words) {
  const std::vector<WordUnit> bases = RubyBases(original_words);
  const std::vector<std::string_view> syllables = Syllables(romanization_words);
  if (bases.empty() || bases.size() != syllables.size()) return std::nullopt;
  std::vector<Ruby> ruby;
  ruby.reserve(bases.size());
  for (std::size_t i = 0; i < bases.size(); ++i) ruby.push_back({bases[i], std::string(syllables[i])});
  return ruby;
}

}  // namespace lyrics
