/*
 * Checks and decodes UTF-8 with a table indexed by lead byte. FirstInvalidUtf8 walks the text in
 * steps of eight ASCII bytes, one ASCII byte or one longer sequence, and CharacterAt measures with
 * the same SequenceLength. IsCutShortUtf8 applies the same table to a sequence that the end of the
 * text interrupts.
 */
#include "lyrics/utf8.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace lyrics {
namespace {

// What a lead byte allows: the sequence length (0: not a lead byte) and the
// range of the second byte, which rules out overlong forms, surrogates and code
// points past U+10FFFF.
struct Lead {
  unsigned char length = 0;
  unsigned char second_low = 0x80;
  unsigned char second_high = 0xBF;
};

constexpr std::array<Lead, 256> MakeLeads() {
  std::array<Lead, 256> leads{};
  for (int byte = 0; byte < 0x80; ++byte) leads[byte].length = 1;
  // 0xC0 and 0xC1 could only begin overlong forms, so they keep length 0, as do continuation bytes
  // and 0xF5 upwards.
  for (int byte = 0xC2; byte < 0xE0; ++byte) leads[byte].length = 2;
  for (int byte = 0xE0; byte < 0xF0; ++byte) leads[byte].length = 3;
  for (int byte = 0xF0; byte < 0xF5; ++byte) leads[byte].length = 4;
  // The limits fall on the edges of the valid ranges: E0 A0 begins at U+0800, ED 9F ends at
  // U+D7FF, F0 90 begins at U+10000 and F4 8F ends at U+10FFFF.
  leads[0xE0].second_low = 0xA0;
  leads[0xED].second_high = 0x9F;
  leads[0xF0].second_low = 0x90;
  leads[0xF4].second_high = 0x8F;
  return leads;
}

constexpr std::array<Lead, 256> kLeads = MakeLeads();

// Length of the well-formed sequence at offset, 0 when there is none.
inline std::size_t SequenceLength(std::string_view text, std::size_t offset) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data()) + offset;
  const Lead lead = kLeads[bytes[0]];
  // Returns 1 for ASCII, and 0 for a non-lead byte or a sequence running past the end. It must
  // precede the reads below, which rely on the length fitting.
  if (lead.length <= 1 || offset + lead.length > text.size()) return lead.length == 1;
  if (bytes[1] < lead.second_low || bytes[1] > lead.second_high) return 0;
  for (std::size_t i = 2; i < lead.length; ++i) {
    if ((bytes[i] & 0xC0) != 0x80) return 0;
  }
  return lead.length;
}

bool EightBytesAscii(const char* bytes) {
  std::uint64_t word;
  // Copying avoids an unaligned read; byte order does not matter, as the mask tests the top bit of
  // each byte.
  std::memcpy(&word, bytes, sizeof word);
  return (word & 0x8080808080808080ULL) == 0;
}

}  // namespace

std::size_t FirstInvalidUtf8(std::string_view text) {
  std::size_t offset = 0;
  while (offset < text.size()) {
    if (offset + 8 <= text.size() && EightBytesAscii(text.data() + offset)) {
      offset += 8;
    } else if (static_cast<unsigned char>(text[offset]) < 0x80) {
      ++offset;  // lyrics mix ASCII into CJK text, so short ASCII runs are common
    } else if (const std::size_t length = SequenceLength(text, offset)) {
      offset += length;
    } else {
      return offset;
    }
  }
  return std::string_view::npos;
}

bool IsCutShortUtf8(std::string_view tail) {
  if (tail.empty()) return false;
  const auto* bytes = reinterpret_cast<const unsigned char*>(tail.data());
  const Lead lead = kLeads[bytes[0]];
  // A tail as long as its lead byte announces is not cut short, whatever is wrong with it.
  if (lead.length <= 1 || tail.size() >= lead.length) return false;
  if (tail.size() > 1 && (bytes[1] < lead.second_low || bytes[1] > lead.second_high)) return false;
  for (std::size_t i = 2; i < tail.size(); ++i) {
    if ((bytes[i] & 0xC0) != 0x80) return false;
  }
  return true;
}

std::string_view CharacterAt(std::string_view text, std::size_t offset) {
  return text.substr(offset, SequenceLength(text, offset));
}

char32_t CodePointOf(std::string_view character) {
  static constexpr unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  // The mask is chosen by sequence length, so character must not be empty. E4 BD A0 starts as 0x4,
  // then becomes 0x13D and 0x4F60.
  char32_t code = static_cast<unsigned char>(character[0]) & kLeadMask[character.size()];
  for (std::size_t i = 1; i < character.size(); ++i) {
    code = (code << 6) | (static_cast<unsigned char>(character[i]) & 0x3F);
  }
  return code;
}

}  // namespace lyrics
