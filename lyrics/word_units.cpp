#include "lyrics/word_units.h"

#include "lyrics/code_points.h"

namespace lyrics {
namespace {

enum class CharKind { kSpace, kPunctuation, kCjk, kLetter };

bool In(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

bool IsPunctuation(char32_t c) {
  return (c < 0x80 && !In(c, '0', '9') && !In(c, 'A', 'Z') && !In(c, 'a', 'z')) ||
         In(c, 0x2010, 0x205E) ||  // general punctuation: dashes, quotes, ellipsis
         In(c, 0x3001, 0x303F) || c == 0x30FB || In(c, 0xFE30, 0xFE4F) || In(c, 0xFF01, 0xFF65) ||
         In(c, 0xFFE0, 0xFFEE);  // the rest of the full-width forms
}

CharKind KindOf(char32_t c) {
  if (c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0 || In(c, 0x2000, 0x200B)) {
    return CharKind::kSpace;
  }
  if (IsCjkCharacter(c)) return CharKind::kCjk;
  if (IsPunctuation(c)) return CharKind::kPunctuation;
  return CharKind::kLetter;
}

// Whether the run of non-space, non-CJK characters at pos holds a letter.
bool RunHasLetter(std::string_view text, std::size_t pos) {
  while (pos < text.size()) {
    const CodePointAt c = DecodeAt(text, pos);
    const CharKind kind = KindOf(c.code);
    if (kind == CharKind::kLetter) return true;
    if (kind != CharKind::kPunctuation) return false;
    pos += c.length;
  }
  return false;
}

}  // namespace

std::vector<WordUnit> WordUnits(std::string_view text) {
  std::vector<WordUnit> units;
  bool after_run = false;  // the character before belongs to a run of letters and punctuation
  for (std::size_t pos = 0; pos < text.size();) {
    const CodePointAt c = DecodeAt(text, pos);
    const CharKind kind = KindOf(c.code);
    const bool in_run = kind == CharKind::kLetter || kind == CharKind::kPunctuation;
    // A run is looked at once, at its start, so a long run costs linear time.
    const bool starts_unit =
        kind == CharKind::kCjk || (in_run && !after_run && RunHasLetter(text, pos));
    if (starts_unit) {
      units.push_back({units.empty() ? 0 : pos, pos + c.length});
    } else if (!units.empty()) {
      units.back().end = pos + c.length;
    }
    after_run = in_run;
    pos += c.length;
  }
  return units;
}

}  // namespace lyrics
