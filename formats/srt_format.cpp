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

// The text less its HTML-like tags and ASS override blocks.
std::string WithoutFormatting(std::string_view text) {
  std::string plain;
  for (std::size_t pos = 0; pos < text.size(); ++pos) {
    const char close = text[pos] == '<' ? '>' : text[pos] == '{' ? '}' : '\0';
    const std::size_t end = close ? text.find(close, pos + 1) : std::string_view::npos;
    if (end != std::string_view::npos) {
      pos = end;
    } else {
      plain += text[pos];
    }
  }
  return std::string(Trimmed(plain));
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

std::string OneCueLine(std::string_view text) { return std::string(Trimmed(CollapsedSpaces(text))); }

}  // namespace

TimedLyrics ReadSrt(std::string_view text) {
  const lyrics::SheetLines lines = lyrics::SplitLines(text);
  TimedLyrics lyrics;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (IsBlank(lines[i])) continue;
    if (IsCueNumber(lines[i]) && i + 1 < lines.size()) ++i;  // the cue's number; its times come next
    const std::optional<CueTimes> times = ReadCueTimes(lines[i]);
    if (!times) throw FormatError(FormatErrorCode::kBadTime, i + 1);
    std::vector<std::string> texts;
    for (; i + 1 < lines.size() && !IsBlank(lines[i + 1]) && !StartsCue(lines, i + 1); ++i) {
      std::string plain = WithoutFormatting(lines[i + 1]);
      if (!plain.empty()) texts.push_back(std::move(plain));
    }
    lyrics.lines.push_back(CueLine(*times, texts));
  }
  if (lyrics.lines.empty()) throw FormatError(FormatErrorCode::kNoTimedLines);
  return lyrics;
}

std::string WriteSrt(const TimedLyrics& lyrics) {
  std::string srt;
  std::size_t number = 0;
  for (const TimedLine& line : lyrics.lines) {
    const std::string text = OneCueLine(line.Text());
    if (text.empty()) continue;  // a blank line would end the cue before its text
    srt += std::to_string(++number) + "\r\n";
    srt += SrtTimeText(line.start_ms) + " --> " + SrtTimeText(line.end_ms.value_or(line.start_ms)) + "\r\n";
    srt += text + "\r\n";
    for (const std::string* extra : {&line.translation, &line.romanization}) {
      if (!OneCueLine(*extra).empty()) srt += OneCueLine(*extra) + "\r\n";
    }
    srt += "\r\n";
  }
  return srt;
}

}  // namespace formats
