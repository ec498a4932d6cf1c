#include "lyrics/separator_stand_ins.h"

#include <cstdint>
#include <utility>

namespace lyrics {
namespace {

struct Separator {
  std::string_view utf8;
  char32_t code;
  char32_t first_choice;  // a private-use character that recalls it
};

// The position here is also the position in stand_ins_, so the two arrays must keep the same order
// and size.
constexpr std::array<Separator, 3> kSeparators = {{
    {"\xE2\x80\xA9", 0x2029, 0xF2029},
    {"\xEF\xB7\x90", 0xFDD0, 0xFFDD0},
    {"\xEF\xB7\x91", 0xFDD1, 0xFFDD1},
}};

// The private-use characters, searched from a separator's first choice on and
// round: the two supplementary planes, then the BMP area.
struct CodeRange {
  char32_t first;
  char32_t last;
};
// Taken together the ranges form one run of indexes: 0 is U+F0000, 65534 is U+100000 and 131068 is
// U+E000. Both planes end at FFFD because their last two code points are noncharacters.
constexpr std::array<CodeRange, 3> kPrivateUse = {{{0xF0000, 0xFFFFD}, {0x100000, 0x10FFFD}, {0xE000, 0xF8FF}}};

constexpr std::size_t PrivateUseCount() {
  std::size_t count = 0;
  for (const CodeRange& range : kPrivateUse) count += range.last - range.first + 1;
  return count;
}

// Inverse of PrivateUseIndex. The index must be below PrivateUseCount(), which the constructor
// ensures with a modulo.
char32_t PrivateUseAt(std::size_t index) {
  for (const CodeRange& range : kPrivateUse) {
    const std::size_t size = range.last - range.first + 1;
    if (index < size) return range.first + static_cast<char32_t>(index);
    index -= size;
  }
  return 0;
}

std::size_t PrivateUseIndex(char32_t code) {
  std::size_t index = 0;
  for (const CodeRange& range : kPrivateUse) {
    if (code >= range.first && code <= range.last) return index + (code - range.first);
    index += range.last - range.first + 1;
  }
  return 0;
}

std::string Utf8(char32_t code) {
  std::string out;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
  return out;
}

// The code point of the well-formed sequence at text[i] and its length; a stray
// byte reads as length 1 and no code point.
std::pair<char32_t, std::size_t> DecodeAt(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (length == 1) return {lead, 1};
  // 0x110000 lies just past the last code point, so MarkCodePoints passes over it; length 1 lets
  // reading resume at the next byte.
  if (lead < 0xC0 || i + length > text.size()) return {0x110000, 1};
  char32_t code = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
  return {code, length};
}

void MarkCodePoints(std::string_view text, std::vector<bool>& seen) {
  for (std::size_t i = 0; i < text.size();) {
    const auto [code, length] = DecodeAt(text, i);
    // The bound also matters for four-byte leads, whose bits can give a code above 0x10FFFF.
    if (code < seen.size()) seen[code] = true;
    i += length;
  }
}

bool Holds(const SheetLines& lines, std::string_view what) {
  for (const std::string& line : lines) {
    if (line.find(what) != std::string::npos) return true;
  }
  return false;
}

// Each "from" found in text becomes the "to" of the same place; empty "from"s are skipped.
std::string ReplaceEach(std::string_view text, const std::array<std::string_view, 3>& from,
                        const std::array<std::string_view, 3>& to) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    bool replaced = false;
    for (std::size_t k = 0; k < from.size() && !replaced; ++k) {
      if (from[k].empty() || text.substr(i, from[k].size()) != from[k]) continue;
      out += to[k];
      i += from[k].size();
      replaced = true;
    }
    // Bytes that match nothing are copied one at a time, so malformed UTF-8 comes through
    // unchanged.
    if (!replaced) out += text[i++];
  }
  return out;
}

}  // namespace

SeparatorStandIns::SeparatorStandIns(const SheetLines& lines) {
  std::vector<bool> taken;
  for (std::size_t k = 0; k < kSeparators.size(); ++k) {
    if (!Holds(lines, kSeparators[k].utf8)) continue;
    // The table of over a million flags is built once, and only when a separator is present; other
    // texts cost just three searches.
    if (taken.empty()) {
      taken.resize(0x110000);
      for (const std::string& line : lines) MarkCodePoints(line, taken);
    }
    const std::size_t start = PrivateUseIndex(kSeparators[k].first_choice);
    for (std::size_t step = 0; step < PrivateUseCount(); ++step) {
      const char32_t candidate = PrivateUseAt((start + step) % PrivateUseCount());
      if (taken[candidate]) continue;
      taken[candidate] = true;
      stand_ins_[k] = Utf8(candidate);
      break;
    }
  }
}

SheetLines SeparatorStandIns::Hide(SheetLines lines) const {
  if (stand_ins_ == std::array<std::string, 3>{}) return lines;
  const std::array<std::string_view, 3> from = {stand_ins_[0].empty() ? "" : kSeparators[0].utf8,
                                                stand_ins_[1].empty() ? "" : kSeparators[1].utf8,
                                                stand_ins_[2].empty() ? "" : kSeparators[2].utf8};
  for (std::string& line : lines) line = ReplaceEach(line, from, {stand_ins_[0], stand_ins_[1], stand_ins_[2]});
  return lines;
}

std::string SeparatorStandIns::Restore(std::string_view text) const {
  if (stand_ins_ == std::array<std::string, 3>{}) return std::string(text);
  return ReplaceEach(text, {stand_ins_[0], stand_ins_[1], stand_ins_[2]},
                     {kSeparators[0].utf8, kSeparators[1].utf8, kSeparators[2].utf8});
}

SheetLines SeparatorStandIns::Restore(SheetLines lines) const {
  if (stand_ins_ == std::array<std::string, 3>{}) return lines;
  for (std::string& line : lines) line = Restore(line);
  return lines;
}

// Expects the lines as loaded, before Hide, as it searches for the separators themselves. With
// eight such lines it returns five line reports and one with the number 3.
std::vector<Report> SeparatorStandIns::Notices(const SheetLines& lines) const {
  constexpr std::size_t kLinesNamed = 5;
  std::vector<Report> notices;
  std::int64_t more = 0;
  for (std::size_t index = 0; index < lines.size(); ++index) {
    Report line{.code = Code::kSeparatorsOnLine, .number = static_cast<std::int64_t>(index + 1)};
    for (std::size_t k = 0; k < kSeparators.size(); ++k) {
      const Separator& separator = kSeparators[k];
      if (lines[index].find(separator.utf8) == std::string::npos) continue;
      if (stand_ins_[k].empty()) {
        line.reasons.push_back({.code = Code::kSeparatorBreaksLine, .number = separator.code});
      } else {
        line.reasons.push_back({.code = Code::kSeparatorShownAs,
                                .number = separator.code,
                                .second_number = DecodeAt(stand_ins_[k], 0).first});
      }
    }
    if (line.reasons.empty()) continue;
    if (notices.size() == kLinesNamed) {
      ++more;
      continue;
    }
    notices.push_back(std::move(line));
  }
  if (more > 0) notices.push_back({.code = Code::kMoreSeparatorLines, .number = more});
  return notices;
}

}  // namespace lyrics
