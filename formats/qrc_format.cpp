/*
 * Converts between QRC, lyric lines held in an attribute of an XML wrapper, and the timed model.
 * Reading cuts out the attribute's text and parses it line by line; writing builds the lines first
 * and then wraps them.
 */
#include "formats/qrc_format.h"

#include "formats/format_error.h"
#include "formats/syllable_text.h"
#include "formats/text_tools.h"
#include "formats/xml_reader.h"
#include "lyrics/lyric_lines.h"

namespace formats {
namespace {

constexpr SyllableStyle kQrcSyllables{SyllableOrder::kTimeAfter, false};
constexpr std::string_view kContentAttribute = "LyricContent=\"";

// The content and the file line it starts on. It ends at the first quote
// closing the element: a quote inside a lyric would not stand before "/>".
struct Content {
  std::string text;
  // Counted from 1, for error messages.
  std::size_t first_line;
};

Content ContentOf(std::string_view text) {
  // Text that does not open with '<' is taken as bare content without the wrapper.
  if (!Trimmed(text).starts_with('<')) return {std::string(text), 1};
  const std::size_t start = text.find(kContentAttribute);
  if (start == std::string_view::npos) ThrowFormatError(lyrics::Code::kNotQrc);
  const std::size_t begin = start + kContentAttribute.size();
  for (std::size_t quote = text.find('"', begin); quote != std::string_view::npos; quote = text.find('"', quote + 1)) {
    // Looks past white space between the quote and the bracket, but no more than 64 bytes on.
    const std::string_view after = Trimmed(text.substr(quote + 1, 64));
    if (after.starts_with("/>") || after.starts_with(">")) {
      // References are read only after the closing quote is found, so a quote written as a
      // reference cannot end the content.
      return {WithReferencesRead(text.substr(begin, quote - begin)), LineOfOffset(text, begin)};
    }
  }
  ThrowFormatError(lyrics::Code::kMalformedXml, LineOfOffset(text, begin));
}

}  // namespace

TimedLyrics ReadQrc(std::string_view text) {
  const Content content = ContentOf(text);
  const lyrics::SheetLines lines = lyrics::SplitLines(content.text);
  TimedLyrics lyrics;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = Trimmed(lines[i]);
    if (line.empty() || ReadIdTag(line, lyrics)) continue;
    std::optional<TimedLine> timed = ReadTimedSyllableLine(line, kQrcSyllables);
    if (!timed) ThrowFormatError(lyrics::Code::kBadLyricLine, content.first_line + i);
    if (!timed->empty()) lyrics.lines.push_back(std::move(*timed));
  }
  if (lyrics.lines.empty()) ThrowFormatError(lyrics::Code::kNoTimedLines);
  return lyrics;
}

std::string WriteQrc(const TimedLyrics& lyrics) {
  std::string content = IdTagLines(lyrics) + "[offset:0]\n";
  for (const TimedLine& line : lyrics.lines) {
    content += TimedSyllableLine(line, kQrcSyllables) + "\n";
  }
  // Escaped as a whole, since the content stands inside a quoted attribute; ContentOf reads the
  // references back.
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<QrcInfos>\n<QrcHeadInfo SaveTime=\"0\" Version=\"100\"/>\n"
         "<LyricInfo LyricCount=\"1\">\n<Lyric_1 LyricType=\"1\" LyricContent=\"" +
         XmlEscaped(content) + "\"/>\n</LyricInfo>\n</QrcInfos>\n";
}

}  // namespace formats
