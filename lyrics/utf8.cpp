#include "lyrics/utf8.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace lyrics {
namespace {

// Length of the well-formed sequence at offset, 0 when there is none.
std::size_t SequenceLength(std::string_view text, std::size_t offset) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[offset + i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  const std::size_t length = lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
  if (length == 0 || offset + length > text.size()) return 0;
  // The second byte's range rules out overlong forms, surrogates and > U+10FFFF.
  const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

bool EightBytesAscii(const char* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return (word & 0x8080808080808080ULL) == 0;
}

char32_t CodePoint(std::string_view sequence) {
  static constexpr unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t code = static_cast<unsigned char>(sequence[0]) & kLeadMask[sequence.size()];
  for (std::size_t i = 1; i < sequence.size(); ++i) {
    code = (code << 6) | (static_cast<unsigned char>(sequence[i]) & 0x3F);
  }
  return code;
}

}  // namespace

std::size_t FirstInvalidUtf8(std::string_view text) {
  std::size_t offset = 0;
  while (offset < text.size()) {
    if (offset + 8 <= text.size() && EightBytesAscii(text.data() + offset)) {
      offset += 8;
      continue;
    }
    const std::size_t length = SequenceLength(text, offset);
    if (length == 0) return offset;
    offset += length;
  }
  return std::string_view::npos;
}

std::string DescribeCharAt(std::string_view text, std::size_t offset) {
  char description[64];
  const std::size_t length = SequenceLength(text, offset);
  if (length == 0) {
    std::snprintf(description, sizeof description, "byte 0x%02X",
                  static_cast<unsigned>(static_cast<unsigned char>(text[offset])));
    return description;
  }
  const std::string_view sequence = text.substr(offset, length);
  std::snprintf(description, sizeof description, " (U+%04X)",
                static_cast<unsigned>(CodePoint(sequence)));
  return "“" + std::string(sequence) + "”" + description;
}

}  // namespace lyrics
