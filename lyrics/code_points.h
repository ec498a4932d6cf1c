#pragma once

#include <cstddef>
#include <string_view>

namespace lyrics {

// Reading UTF-8 one code point at a time, and the scripts lyrics mix.

struct CodePointAt {
  char32_t code;
  std::size_t length;  // bytes
};

// The code point at pos (< text.size()); a byte that starts no well-formed
// sequence reads alone, as its own value.
CodePointAt DecodeAt(std::string_view text, std::size_t pos);

// Han, kana, Hangul, and the full-width letters, digits and half-width kana:
// the characters word mode times one at a time.
bool IsCjkCharacter(char32_t c);

// Han, kana or Hangul: the characters that make a line Chinese, Japanese or Korean.
bool IsCjkScript(char32_t c);
bool IsKana(char32_t c);
bool IsHan(char32_t c);

// A Latin letter, precomposed with its tone mark or accent or not (a, ü, ǎ,
// ḿ), or a combining mark that puts one on the letter before.
bool IsLatinLetter(char32_t c);

// Whether the text holds a Han, kana or Hangul character.
bool HasCjkScript(std::string_view text);

// Calls f(code point, offset) for each code point of text, in order.
template <typename F>
void ForEachCodePoint(std::string_view text, F f) {
  for (std::size_t pos = 0; pos < text.size();) {
    const CodePointAt c = DecodeAt(text, pos);
    f(c.code, pos);
    pos += c.length;
  }
}

}  // namespace lyrics
