#include "lyrics/text_encoding.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "lyrics/error.h"
#include "lyrics/iconv_converter.h"
#include "lyrics/utf8.h"

namespace lyrics {
namespace {

std::string_view Bom(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::kUtf8Bom: return "\xEF\xBB\xBF";
    case TextEncoding::kUtf16LeBom: return "\xFF\xFE";
    case TextEncoding::kUtf16BeBom: return "\xFE\xFF";
    default: return {};
  }
}

const char* IconvName(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::kUtf16LeBom: return "UTF-16LE";
    case TextEncoding::kUtf16BeBom: return "UTF-16BE";
    case TextEncoding::kGb18030: return "GB18030";
    default: return "UTF-8";
  }
}

bool IsUtf8(TextEncoding encoding) {
  return encoding == TextEncoding::kUtf8 || encoding == TextEncoding::kUtf8Bom;
}

void RefuseNul(std::string_view text) {
  if (text.find('\0') != std::string_view::npos) {
    throw Error({.code = Code::kNulByte});
  }
}

// A NUL pasted into the sheet would make a file that no longer loads as text.
void RefuseNulToWrite(std::string_view utf8) {
  const std::size_t nul = utf8.find('\0');
  if (nul == std::string_view::npos) return;
  const auto line = 1 + std::count(utf8.begin(), utf8.begin() + static_cast<std::ptrdiff_t>(nul), '\n');
  throw Error({.code = Code::kNulCharacterToSave, .number = line});
}

void RefuseInvalidUtf8(std::string_view text, std::size_t offset_base) {
  const std::size_t bad = FirstInvalidUtf8(text);
  if (bad != std::string_view::npos) {
    throw Error({.code = Code::kInvalidUtf8, .number = static_cast<std::int64_t>(offset_base + bad)});
  }
}

// The replacement character shows where the cut was, so the user can mend the
// last line; dropping the bytes would hide it.
DecodedText WithCutShortEndReplaced(std::string_view utf8, std::size_t cut, TextEncoding encoding) {
  return {std::string(utf8.substr(0, cut)) + "\uFFFD", encoding, {{.code = Code::kCutShortLastCharacter}}};
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The text after the BOM, decoded to UTF-8.
DecodedText DecodeBody(std::string_view bytes, TextEncoding encoding) {
  const std::string_view body = bytes.substr(Bom(encoding).size());
  if (IsUtf8(encoding)) {
    const std::size_t bad = FirstInvalidUtf8(body);
    if (bad != std::string_view::npos && IsCutShortUtf8(body.substr(bad))) {
      return WithCutShortEndReplaced(body, bad, encoding);
    }
    RefuseInvalidUtf8(body, Bom(encoding).size());
    return {std::string(body), encoding, {}};
  }
  try {
    return {IconvConverter("UTF-8", IconvName(encoding)).Convert(body), encoding, {}};
  } catch (const ConversionError& e) {
    throw Error({.code = Code::kInvalidEncodedText,
                 .name = IconvName(encoding),
                 .number = static_cast<std::int64_t>(Bom(encoding).size() + e.offset()),
                 .reasons = {e.report()}});
  }
}

// No BOM: valid UTF-8, else GB18030, the superset of the GBK that older tools
// wrote. UTF-8 cut short in its last character counts as UTF-8 once any
// character before it was; ASCII followed by one GBK character looks the same.
DecodedText DecodeUnmarked(std::string_view bytes) {
  RefuseNul(bytes);
  const std::size_t bad_utf8 = FirstInvalidUtf8(bytes);
  if (bad_utf8 == std::string_view::npos) return {std::string(bytes), TextEncoding::kUtf8, {}};
  const bool cut_short_utf8 = IsCutShortUtf8(bytes.substr(bad_utf8));
  if (cut_short_utf8 && !IsAscii(bytes.substr(0, bad_utf8))) {
    return WithCutShortEndReplaced(bytes, bad_utf8, TextEncoding::kUtf8);
  }
  try {
    return {IconvConverter("UTF-8", "GB18030").Convert(bytes), TextEncoding::kGb18030, {}};
  } catch (const ConversionError& e) {
    if (cut_short_utf8) return WithCutShortEndReplaced(bytes, bad_utf8, TextEncoding::kUtf8);
    throw Error({.code = Code::kUnknownEncoding,
                 .number = static_cast<std::int64_t>(bad_utf8),
                 .second_number = static_cast<std::int64_t>(e.offset())});
  }
}

}  // namespace

DecodedText DecodeText(std::string_view bytes) {
  constexpr std::array kMarked = {TextEncoding::kUtf8Bom, TextEncoding::kUtf16LeBom,
                                  TextEncoding::kUtf16BeBom};
  for (const TextEncoding encoding : kMarked) {
    if (bytes.starts_with(Bom(encoding))) {
      DecodedText decoded = DecodeBody(bytes, encoding);
      RefuseNul(decoded.utf8);
      return decoded;
    }
  }
  return DecodeUnmarked(bytes);
}

std::string EncodeText(std::string_view utf8, TextEncoding encoding) {
  RefuseNulToWrite(utf8);
  std::string bytes(Bom(encoding));
  if (IsUtf8(encoding)) {
    RefuseInvalidUtf8(utf8, 0);
    return bytes.append(utf8);
  }
  try {
    return bytes.append(IconvConverter(IconvName(encoding), "UTF-8").Convert(utf8));
  } catch (const ConversionError& e) {
    RefuseInvalidUtf8(utf8, 0);  // iconv refuses malformed input too: say which it was
    // Valid UTF-8 by now, and iconv stops at the start of a character.
    const std::string_view character = CharacterAt(utf8, e.offset());
    throw Error({.code = Code::kCannotEncodeCharacter,
                 .name = IconvName(encoding),
                 .text = std::string(character),
                 .number = CodePointOf(character)});
  }
}

std::vector<UnencodableLine> UnencodableLines(const SheetLines& lines, TextEncoding encoding) {
  std::optional<IconvConverter> converter;
  if (!IsUtf8(encoding)) converter.emplace(IconvName(encoding), "UTF-8");
  std::vector<UnencodableLine> unencodable;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    std::size_t bad = std::min(line.find('\0'), FirstInvalidUtf8(line));
    if (bad == std::string::npos && converter) {
      try {
        converter->Convert(line);
      } catch (const ConversionError& e) {
        bad = e.offset();
      }
    }
    if (bad == std::string::npos) continue;
    const std::string_view character = CharacterAt(line, bad);
    unencodable.push_back({i, std::string(character.empty() ? line.substr(bad, 1) : character)});
  }
  return unencodable;
}

std::string EncodingName(std::string_view utf8, TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::kUtf16LeBom: return "utf-16le";
    case TextEncoding::kUtf16BeBom: return "utf-16be";
    case TextEncoding::kGb18030: break;
    default: return "utf-8";
  }
  // "gbk" only when a GBK reader gets exactly the bytes that are written.
  try {
    return IconvConverter("GBK", "UTF-8").Convert(utf8) == EncodeText(utf8, encoding) ? "gbk"
                                                                                      : "gb18030";
  } catch (const ConversionError&) {
    return "gb18030";
  }
}

}  // namespace lyrics
