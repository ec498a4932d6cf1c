#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lyrics {

// Offset of the first byte that does not begin a well-formed UTF-8 sequence
// (no overlong forms, surrogates or code points past U+10FFFF); npos when the
// whole text is well-formed.
std::size_t FirstInvalidUtf8(std::string_view text);

// True when tail is a well-formed sequence cut short: a lead byte followed by
// fewer continuation bytes than it announces, each in its allowed range.
bool IsCutShortUtf8(std::string_view tail);

// The well-formed character at offset (< text.size()), for a report naming it;
// empty when none starts there.
std::string_view CharacterAt(std::string_view text, std::size_t offset);

// The code point of one well-formed character.
char32_t CodePointOf(std::string_view character);

}  // namespace lyrics
