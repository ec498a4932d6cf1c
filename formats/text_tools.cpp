/*
 * Stateless helpers that work on bytes and compare only with ASCII characters, so multi-byte UTF-8
 * text passes through whole. The Take functions act as a cursor: they move pos only on success,
 * which lets a parser chain them and try something else after a failure.
 */
#include "formats/text_tools.h"

#include <algorithm>

namespace formats {
namespace {

// Spelled out because std::isspace depends on the locale and is undefined for negative char
// values, which UTF-8 bytes can be.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool IsBlank(std::string_view text) { return std::all_of(text.begin(), text.end(), IsSpace); }

// The result points into the caller's text and must not outlive it.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The length is unchanged: "\r\n" becomes two spaces.
std::string OnOneLine(std::string_view text) {
  std::string line(text);
  std::replace_if(line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return line;
}

// A run at either end also leaves one space, so callers that want none must trim too.
std::string CollapsedSpaces(std::string_view text) {
  std::string collapsed;
  collapsed.reserve(text.size());
  bool in_space = false;
  for (const char c : text) {
    if (IsSpace(c)) {
      if (!in_space) collapsed += ' ';
      in_space = true;
    } else {
      collapsed += c;
      in_space = false;
    }
  }
  return collapsed;
}

std::optional<std::int64_t> TakeNumber(std::string_view text, std::size_t& pos) {
  constexpr std::size_t kMaxDigits = 15;
  const std::size_t start = pos;
  std::int64_t value = 0;
  while (pos < text.size() && IsDigit(text[pos])) {
    // A 16th digit rejects the whole number instead of splitting it; leading zeros count as
    // digits.
    if (pos - start == kMaxDigits) {
      pos = start;
      return std::nullopt;
    }
    value = value * 10 + (text[pos] - '0');
    ++pos;
  }
  if (pos == start) return std::nullopt;
  return value;
}

bool TakeChar(std::string_view text, std::size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

// The lead byte tells the length and each later byte carries six bits: U+00E9 becomes C3 A9,
// U+FF08 becomes EF BC 88.
void AppendUtf8(std::string& text, std::uint32_t code_point) {
  const auto byte = [&text](std::uint32_t value) { text += static_cast<char>(value); };
  if (code_point < 0x80) {
    byte(code_point);
  } else if (code_point < 0x800) {
    byte(0xC0 | (code_point >> 6));
    byte(0x80 | (code_point & 0x3F));
  } else if (code_point < 0x10000) {
    byte(0xE0 | (code_point >> 12));
    byte(0x80 | ((code_point >> 6) & 0x3F));
    byte(0x80 | (code_point & 0x3F));
  } else {
    byte(0xF0 | (code_point >> 18));
    byte(0x80 | ((code_point >> 12) & 0x3F));
    byte(0x80 | ((code_point >> 6) & 0x3F));
    byte(0x80 | (code_point & 0x3F));
  }
}

// Apostrophes stay as they are, so an attribute value must stand in double quotes.
std::string XmlEscaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

// An offset past the end counts as the end; a line break belongs to the line it closes.
std::size_t LineOfOffset(std::string_view text, std::size_t offset) {
  const std::string_view before = text.substr(0, std::min(offset, text.size()));
  return 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
}

}  // namespace formats
