/*
 * Picks the reader or writer for a lyric format, and guesses the format from a file name or from
 * the content. Bytes are first checked for encryption, then decoded to UTF-8, then sniffed or
 * handed to a reader from one table. LRC stays outside that table and is branched off before each
 * lookup, because it goes through the lyrics library and a conversion to or from TimedLyrics.
 */
#include "formats/format_registry.h"

#include <algorithm>
#include <array>

#include "formats/ass_format.h"
#include "formats/format_error.h"
#include "formats/lys_format.h"
#include "formats/qrc_format.h"
#include "formats/srt_format.h"
#include "formats/syllable_text.h"
#include "formats/text_tools.h"
#include "formats/ttml_format.h"
#include "formats/yrc_format.h"
#include "lyrics/lrc_file.h"

namespace formats {
namespace {

// read gets text already decoded to UTF-8; write gets lyrics that have been through WithLineEnds.
struct FormatEntry {
  LyricFormat format;
  std::string_view extension;
  TimedLyrics (*read)(std::string_view);
  std::string (*write)(const TimedLyrics&);
};

constexpr std::array<FormatEntry, 6> kFormats = {{
    {LyricFormat::kSrt, ".srt", ReadSrt, WriteSrt},
    {LyricFormat::kAss, ".ass", ReadAss, WriteAss},
    {LyricFormat::kTtml, ".ttml", ReadTtml, WriteTtml},
    {LyricFormat::kYrc, ".yrc", ReadYrc, WriteYrc},
    {LyricFormat::kQrc, ".qrc", ReadQrc, WriteQrc},
    {LyricFormat::kLys, ".lys", ReadLys, WriteLys},
}};

// The search result is dereferenced unchecked, so the format must have a row in kFormats; callers
// deal with kLrc first.
const FormatEntry& EntryOf(LyricFormat format) {
  return *std::find_if(kFormats.begin(), kFormats.end(), [format](const FormatEntry& entry) { return entry.format == format; });
}

// Only text is lowered, so suffix must be given in lower case: "A.LRC" ends with ".lrc", but not
// with ".LRC".
bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                    [](char a, char b) { return a == (b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b); });
}

// QQ Music's local encrypted QRC starts with these bytes.
constexpr std::string_view kEncryptedQrcMagic = "\x98\x25\xB0\xAC\xE3\x02\x83\x68\xE8\xFC\x6C";

// The encrypted QRC that QQ Music's servers send is hexadecimal text.
bool IsHexText(std::string_view bytes) {
  bytes = Trimmed(bytes);
  // The minimum of 64 keeps a short lyric made of hex letters, such as "decade", from counting as
  // encrypted. A line break or space inside the text also rules it out.
  return bytes.size() >= 64 && std::all_of(bytes.begin(), bytes.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
         });
}

// Works on the raw bytes, before decoding could alter the binary signature.
void RefuseEncrypted(std::string_view bytes) {
  if (bytes.starts_with("krc1")) ThrowFormatError(lyrics::Code::kEncryptedKrc);
  if (bytes.starts_with(kEncryptedQrcMagic) || IsHexText(bytes)) ThrowFormatError(lyrics::Code::kEncryptedQrc);
}

// The first lines that are not blank or ID tags, as the text formats start.
std::vector<std::string_view> LeadingContentLines(std::string_view text, std::size_t count) {
  std::vector<std::string_view> lines;
  TimedLyrics ignored;
  for (std::size_t pos = 0; pos < text.size() && lines.size() < count;) {
    const std::size_t end = std::min(text.find('\n', pos), text.size());
    const std::string_view line = Trimmed(text.substr(pos, end - pos));
    if (!line.empty() && !ReadIdTag(line, ignored)) lines.push_back(line);
    pos = end + 1;
  }
  return lines;
}

bool LooksLikeSyllables(std::string_view line, SyllableStyle style) {
  TimedLine timed;
  ReadSyllables(line, style, timed);
  return !timed.words.empty();
}

// The order matters: the distinctive markers come first, and whatever matches nothing is LRC.
LyricFormat SniffText(std::string_view text) {
  const std::string_view start = Trimmed(text.substr(0, 4096));
  if (start.starts_with('<')) {
    return text.find("LyricContent=") != std::string_view::npos ? LyricFormat::kQrc : LyricFormat::kTtml;
  }
  if (start.find("[Script Info]") != std::string_view::npos || start.find("[Events]") != std::string_view::npos) {
    return LyricFormat::kAss;
  }
  const std::vector<std::string_view> lines = LeadingContentLines(text, 2);
  if (lines.empty()) return LyricFormat::kLrc;
  // An SRT block opens with its counter, so the arrow is usually on the second line: "1", then
  // "00:00:01,000 --> 00:00:02,000".
  if (lines[0].find("-->") != std::string_view::npos ||
      (lines.size() > 1 && lines[1].find("-->") != std::string_view::npos)) {
    return LyricFormat::kSrt;
  }
  if (lines[0].starts_with('{')) return LyricFormat::kYrc;
  // YRC and QRC both open a line with its times; a syllable whose time stands before its word
  // decides for YRC. A line without one, even an empty one, counts as QRC.
  if (const std::optional<LineTimes> times = ReadLineTimes(lines[0])) {
    const std::string_view body = lines[0].substr(times->length);
    return LooksLikeSyllables(body, {SyllableOrder::kTimeBefore, true}) ? LyricFormat::kYrc : LyricFormat::kQrc;
  }
  // One character in brackets, as in "[4]", then syllables timed after their words. The size check
  // comes first so that index 2 exists.
  if (lines[0].size() > 3 && lines[0][0] == '[' && lines[0][2] == ']' &&
      LooksLikeSyllables(lines[0].substr(3), {SyllableOrder::kTimeAfter, false})) {
    return LyricFormat::kLys;
  }
  return LyricFormat::kLrc;
}

}  // namespace

std::optional<LyricFormat> FormatOfFileName(std::string_view file_name) {
  if (EndsWithIgnoringCase(file_name, ".lrc") || EndsWithIgnoringCase(file_name, ".txt")) return LyricFormat::kLrc;
  for (const FormatEntry& entry : kFormats) {
    if (EndsWithIgnoringCase(file_name, entry.extension)) return entry.format;
  }
  return std::nullopt;
}

std::string_view ExtensionOf(LyricFormat format) {
  return format == LyricFormat::kLrc ? ".lrc" : EntryOf(format).extension;
}

LyricFormat SniffFormat(std::string_view bytes) {
  RefuseEncrypted(bytes);
  return SniffText(lyrics::DecodeText(bytes).utf8);
}

// Repeats the encryption check, since a caller may choose the format without sniffing. ParseLyrics
// takes the undecoded bytes and reports the encoding itself.
ReadLyrics ReadLyricsBytes(std::string_view bytes, LyricFormat format) {
  RefuseEncrypted(bytes);
  if (format == LyricFormat::kLrc) {
    const lyrics::LoadedLyrics loaded = lyrics::ParseLyrics(bytes);
    const lyrics::LrcHeader header{loaded.title.value_or(""), loaded.artist.value_or(""),
                                   loaded.album.value_or(""), loaded.editor.value_or("")};
    return {FromLrc({header, loaded.lines}), loaded.encoding};
  }
  const lyrics::DecodedText decoded = lyrics::DecodeText(bytes);
  return {EntryOf(format).read(decoded.utf8), decoded.encoding};
}

std::string WriteLyricsText(const TimedLyrics& lyrics, LyricFormat format, const LineEndRules& rules) {
  if (format == LyricFormat::kLrc) {
    const LrcSheet sheet = ToLrc(lyrics, rules);
    return lyrics::LrcText(sheet.header, sheet.lines, std::nullopt);
  }
  // Line ends are filled in first: WriteAss, for one, gives a line without an end zero length.
  return EntryOf(format).write(WithLineEnds(lyrics, rules));
}

}  // namespace formats
