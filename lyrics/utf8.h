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

// The character at offset (< text.size()), for error messages: "“字” (U+5B57)", or "byte 0xB8"
// when no well-formed character starts there.
std::string DescribeCharAt(std::string_view text, std::size_t offset);

}  // namespace lyrics
