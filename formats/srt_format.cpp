#include "formats/srt_format.h"

#include "formats/format_error.h"
#include "formats/text_tools.h"
#include "formats/time_text.h"
#include "lyrics/lyric_lines.h"

namespace formats {
namespace {

struct CueTimes {
  std::int64_t start_ms;
  std::int64_t end_ms;
};

// "00:00:12,300 --> 00:00:15,000", perhaps followed by position settings.
std::optional<CueTimes> ReadCueTimes(std::string_view line) {
  const std::size_t arrow = line.find("-->");
  if (arrow == std::string_view::npos) return std::nullopt;
  std::string_view end_text = Trimmed(line.substr(arrow + 3));
  end_text = end_text.substr(0, end_text.find(' '));
  const std::optional<std::int64_t> start = ReadClockTime(line.substr(0, arrow));
  const std::optional<std::int64_t> end = ReadClockTime(end_text);
  if (!start || !end) return std::nullopt;
  return CueTimes{*start, *end};
}

// The length of the formatting tag at pos: "<i>", "</b>", "<font color=…>",
// or an ASS override block "{\an8}" as some tools write; 0 for none.
std::size_t FormattingTagLength(std::string_view text, std::size_t pos) {
  if (text[pos] != '<' && text[pos] != '{') return 0;
  // Tags are short: looking no further keeps a text of many "<" linear.
  const std::string_view rest = text.substr(pos, 256);
  const std::size_t close = rest.find(rest[0] == '{' ? '}' : '>');
  if (close == std::string_view::npos) return 0;
  if (rest[0] == '{') return rest.starts_with("{\\") ? close + 1 : 0;
  const bool closing = rest.starts_with("</");
  std::string name(rest.substr(closing ? 2 : 1, close - (closing ? 2 : 1)));
  for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  const bool known = name == "i" || name == "b" || name == "u" || name == "s" || name == "font" ||
                     (!closing && name.starts_with("font "));
  return known ? close + 1 : 0;
}

std::string WithoutFormatting(std::string_view text) {
  std::string plain;
  for (std::size_t pos = 0; pos < text.size(); ++pos) {
    if (const std::size_t length = FormattingTagLength(text, pos)) {
      pos += length - 1;
    } else {
      plain += text[pos];
    }
  }
  return std::string(Trimmed(plain));
}

// Text as a cue line holds it: one line, and whatever would read as a
// formatting tag or as the arrow of a cue's times kept as text by a
// full-width bracket.
std::string CueText(std::string_view text) {
  const std::string line(Trimmed(CollapsedSpaces(text)));
  std::string safe;
  for (std::size_t pos = 0; pos < line.size(); ++pos) {
    if (FormattingTagLength(line, pos) != 0) {
      safe += line[pos] == '<' ? "\xEF\xBC\x9C" : "\xEF\xBD\x9B";  // ＜ ｛
    } else if (line[pos] == '>' && pos >= 2 && line.compare(pos - 2, 2, "--") == 0) {
      safe += "\xEF\xBC\x9E";  // ＞
    } else {
      safe += line[pos];
    }
  }
  return safe;
}

TimedLine CueLine(const CueTimes& times, const std::vector<std::string>& texts) {
  TimedLine line;
  line.start_ms = times.start_ms;
  line.end_ms = times.end_ms;
  if (texts.size() > 3) {
    for (const std::string& text : texts) line.text += (line.text.empty() ? "" : " ") + text;
    return line;
  }
  line.text = texts.empty() ? "" : texts[0];
  if (texts.size() > 1) line.translation = texts[1];
  if (texts.size() > 2) line.romanization = texts[2];
  return line;
}

bool IsCueNumber(std::string_view line) {
  std::size_t pos = 0;
  return TakeNumber(Trimmed(line), pos) && pos == Trimmed(line).size();
}

// Whether lines[i] starts a cue: its times, or its number before them. Files
// that leave out the blank line between cues are read all the same.
bool StartsCue(const lyrics::SheetLines& lines, std::size_t i) {
  if (ReadCueTimes(lines[i])) return true;
  return IsCueNumber(lines[i]) && i + 1 < lines.size() && ReadCueTimes(lines[i + 1]);
}

}  // namespace

TimedLyrics ReadSrt(std::string_view text) {
  const lyrics::SheetLines lines = lyrics::SplitLines(text);
  TimedLyrics lyrics;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (IsBlank(lines[i])) continue;
    if (IsCueNumber(lines[i]) && i + 1 < lines.size()) ++i;  // the cue's number; its times come next
    const std::optional<CueTimes> times = ReadCueTimes(lines[i]);
    if (!times) ThrowFormatError(lyrics::Code::kBadLyricTime, i + 1);
    std::vector<std::string> texts;
    for (; i + 1 < lines.size() && !IsBlank(lines[i + 1]) && !StartsCue(lines, i + 1); ++i) {
      std::string plain = WithoutFormatting(lines[i + 1]);
      if (!plain.empty()) texts.push_back(std::move(plain));
    }
    if (!texts.empty()) lyrics.lines.push_back(CueLine(*times, texts));
  }
  if (lyrics.lines.empty()) ThrowFormatError(lyrics::Code::kNoTimedLines);
  return lyrics;
}

std::string WriteSrt(const TimedLyrics& lyrics) {
  std::string srt;
  std::size_t number = 0;
  for (const TimedLine& line : lyrics.lines) {
    const std::string text = CueText(line.Text());
    if (text.empty()) continue;  // a blank line would end the cue before its text
    srt += std::to_string(++number) + "\r\n";
    srt += SrtTimeText(line.start_ms) + " --> " + SrtTimeText(line.end_ms.value_or(line.start_ms)) + "\r\n";
    srt += text + "\r\n";
    for (const std::string* extra : {&line.translation, &line.romanization}) {
      if (!CueText(*extra).empty()) srt += CueText(*extra) + "\r\n";
    }
    srt += "\r\n";
  }
  return srt;
}

}  // namespace formats
