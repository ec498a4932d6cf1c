#include "lyrics/word_units.h"

#include <cstdint>

namespace lyrics {
namespace {

enum class CharKind { kSpace, kPunctuation, kCjk, kLetter };

struct Char {
  char32_t code;
  std::size_t length;
};

// The code point at pos; a byte that starts no well-formed sequence reads alone.
Char DecodeAt(std::string_view text, std::size_t pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 1;
  char32_t code = lead;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  }
  if (pos + length > text.size()) return {lead, 1};
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return {lead, 1};
    code = (code << 6) | (byte(i) & 0x3F);
  }
  return {code, length};
}

bool In(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

bool IsCjkCharacter(char32_t c) {
  return In(c, 0x4E00, 0x9FFF) || In(c, 0x3400, 0x4DBF) || In(c, 0x20000, 0x3FFFF) ||
         In(c, 0xF900, 0xFAFF) ||                                                    // Han
         In(c, 0x3041, 0x30FA) || In(c, 0x30FC, 0x30FF) || In(c, 0x31F0, 0x31FF) ||  // kana
         In(c, 0xAC00, 0xD7AF) || In(c, 0x1100, 0x11FF) || In(c, 0x3131, 0x318E) ||  // Hangul
         In(c, 0xFF10, 0xFF19) || In(c, 0xFF21, 0xFF3A) || In(c, 0xFF41, 0xFF5A) ||  // full-width
         In(c, 0xFF66, 0xFFDC);  // half-width kana and Hangul
}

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
    const Char c = DecodeAt(text, pos);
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
    const Char c = DecodeAt(text, pos);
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
