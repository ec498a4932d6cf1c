#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lyrics/lyric_lines.h"
#include "lyrics/report.h"

namespace lyrics {

enum class TextEncoding { kUtf8, kUtf8Bom, kUtf16LeBom, kUtf16BeBom, kGb18030 };

struct DecodedText {
  std::string utf8;       // BOM removed
  TextEncoding encoding;  // how the bytes were read, to write them back alike
  // What the reader must be told: anything repaired.
  std::vector<Report> notices;
};

// BOM (UTF-8, UTF-16 LE/BE), else valid UTF-8, else GB18030. UTF-8 whose last
// character is cut short (a download or copy that stopped early) reads as
// UTF-8 with U+FFFD in its place, and a notice says so; without a BOM, text
// that is ASCII up to the cut reads as GB18030 where that decodes it. Throws lyrics::Error
// for bytes none of these decode, and for text holding NUL (a NUL byte outside
// UTF-16, or U+0000 in it).
DecodedText DecodeText(std::string_view bytes);

// The UTF-8 text in the given encoding, BOM included where it has one. Throws
// lyrics::Error naming the first character the encoding cannot hold, and for
// text holding U+0000, which would not load back.
std::string EncodeText(std::string_view utf8, TextEncoding encoding);

// A line holding a character the encoding cannot hold, and the first such
// character (a NUL, which no lyric file may hold, counts as one).
struct UnencodableLine {
  std::size_t line_index;  // into the lines
  std::string character;   // its UTF-8 bytes, or the byte that is no UTF-8

  bool operator==(const UnencodableLine&) const = default;
};

// Every line EncodeText would refuse in this encoding, in order, so that a
// save can name them all before it writes anything.
std::vector<UnencodableLine> UnencodableLines(const SheetLines& lines, TextEncoding encoding);

// The name written in an "[encoding:...]" line for text written in this encoding,
// e.g. "utf-8", "gbk".
std::string EncodingName(std::string_view utf8, TextEncoding encoding);

}  // namespace lyrics
