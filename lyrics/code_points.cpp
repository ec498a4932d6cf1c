/*
 * Decodes UTF-8 one code point at a time and sorts code points into scripts by fixed Unicode
 * ranges. HasCjkScript walks a text with DecodeAt, moving on by the length it returns, which is at
 * least 1, so the walk ends on malformed bytes too.
 */
#include "lyrics/code_points.h"

namespace lyrics {
namespace {

bool In(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

}  // namespace

// For E4 B8 AD the lead gives 4, then the two trailing bytes add six bits each: 0x138, then
// 0x4E2D, with length 3.
CodePointAt DecodeAt(std::string_view text, std::size_t pos) {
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
  // Must come before the loop, since byte() does not check bounds.
  if (pos + length > text.size()) return {lead, 1};
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return {lead, 1};
    code = (code << 6) | (byte(i) & 0x3F);
  }
  return {code, length};
}

bool IsHan(char32_t c) {
  return In(c, 0x4E00, 0x9FFF) || In(c, 0x3400, 0x4DBF) || In(c, 0x20000, 0x3FFFF) ||
         In(c, 0xF900, 0xFAFF);
}

// U+30FB, the middle dot, is left out, so it does not count as kana.
bool IsKana(char32_t c) { return In(c, 0x3041, 0x30FA) || In(c, 0x30FC, 0x30FF) || In(c, 0x31F0, 0x31FF); }

bool IsCjkScript(char32_t c) {
  return IsHan(c) || IsKana(c) || In(c, 0xAC00, 0xD7AF) || In(c, 0x1100, 0x11FF) ||
         In(c, 0x3131, 0x318E) || In(c, 0xFF66, 0xFFDC);  // Hangul; half-width kana and Hangul
}

bool IsCjkCharacter(char32_t c) {
  return IsCjkScript(c) || In(c, 0xFF10, 0xFF19) || In(c, 0xFF21, 0xFF3A) || In(c, 0xFF41, 0xFF5A);
}

bool IsLatinLetter(char32_t c) {
  // U+D7 and U+F7 are the multiplication and division signs.
  return In(c, 'A', 'Z') || In(c, 'a', 'z') ||
         (In(c, 0xC0, 0x24F) && c != 0xD7 && c != 0xF7) ||  // Latin-1 letters, Extended-A and -B
         In(c, 0x1E00, 0x1EFF) ||                              // Extended Additional: ḿ, ẑ
         In(c, 0x300, 0x36F);                                  // combining accents and tone marks
}

bool HasCjkScript(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const CodePointAt c = DecodeAt(text, pos);
    if (IsCjkScript(c.code)) return true;
    pos += c.length;
  }
  return false;
}

}  // namespace lyrics
