#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "formats/line_ends.h"
#include "formats/lrc_conversion.h"
#include "formats/timed_lyrics.h"
#include "lyrics/text_encoding.h"

namespace formats {

enum class LyricFormat { kLrc, kSrt, kAss, kTtml, kYrc, kQrc, kLys };

// The format a file name's extension names (".lrc", ".srt", ".ass", ".ttml",
// ".yrc", ".qrc", ".lys", any case); nullopt for others. ".txt" is lyric text,
// read as LRC.
std::optional<LyricFormat> FormatOfFileName(std::string_view file_name);

// The extension written for a format, with its dot: ".srt".
std::string_view ExtensionOf(LyricFormat format);

// The format the bytes hold, by their content; LRC (or plain text) when they
// look like none of the others. Throws lyrics::Error kEncryptedQrc or
// kEncryptedKrc for those files, which are never read.
LyricFormat SniffFormat(std::string_view bytes);

// What a lyric file read into the model: the lyrics, and the encoding its
// bytes came in.
struct ReadLyrics {
  TimedLyrics lyrics;
  lyrics::TextEncoding encoding = lyrics::TextEncoding::kUtf8;
};

// Reads the bytes of a file in the format: the encoding as lyrics/ detects it
// (BOM, UTF-8, GB18030), LRC as lrc_file.h reads it. Throws lyrics::Error with a
// lyric-format code, or a text code for bytes that are not text. Encrypted QRC
// and KRC are refused whatever the format asked for.
ReadLyrics ReadLyricsBytes(std::string_view bytes, LyricFormat format);

// The text of the lyrics in the format, as UTF-8. Lines without ends get them
// by the rules first (formats other than LRC hold ends); LRC is written with
// CR LF as lrc_file.h writes it.
std::string WriteLyricsText(const TimedLyrics& lyrics, LyricFormat format, const LineEndRules& rules);

}  // namespace formats
