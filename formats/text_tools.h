#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace formats {

// Small text helpers the readers and writers share.

bool IsBlank(std::string_view text);  // empty, or ASCII white space only
std::string_view Trimmed(std::string_view text);

// The text with each CR and LF as a space, for formats of one line per line.
std::string OnOneLine(std::string_view text);

// Runs of white space (line breaks and tabs included) as one space.
std::string CollapsedSpaces(std::string_view text);

// The digits at pos as a number (at most 15 digits, so any sum of two stays in
// range), pos moved past them; nullopt, pos unmoved, when no digit stands there.
std::optional<std::int64_t> TakeNumber(std::string_view text, std::size_t& pos);

// True, pos moved past it, when c stands at pos.
bool TakeChar(std::string_view text, std::size_t& pos, char c);

// The code point (at most U+10FFFF) appended as UTF-8.
void AppendUtf8(std::string& text, std::uint32_t code_point);

// "&amp;" for "&" and so on: the text as XML character data or attribute value.
std::string XmlEscaped(std::string_view text);

// The text's line of a byte offset, counting from 1.
std::size_t LineOfOffset(std::string_view text, std::size_t offset);

}  // namespace formats
