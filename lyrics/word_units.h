#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace lyrics {

// A unit of word-by-word timing: the bytes [begin, end) of a UTF-8 text.
struct WordUnit {
  std::size_t begin;
  std::size_t end;
};

// Splits words (text without time tags) into the units word mode times, in
// order, together covering the whole text:
// - each CJK character is a unit of its own: Han, kana, Hangul, and the
//   full-width letters, digits and half-width kana;
// - a run of other non-space characters holding a letter or digit is one unit
//   ("don't", "(ok)", "Café");
// - spaces, and punctuation outside such a run (ASCII, CJK and full-width:
//   "，", "。", "!"), join the unit before them and get no time of their own;
//   what comes before the first unit joins it.
// A text of spaces and punctuation only has no unit. Bytes that are not UTF-8
// count as letters.
std::vector<WordUnit> WordUnits(std::string_view text);

}  // namespace lyrics
