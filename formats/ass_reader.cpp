#include <algorithm>
#include <array>

#include "formats/ass_format.h"
#include "formats/format_error.h"
#include "formats/text_tools.h"
#include "formats/time_text.h"
#include "lyrics/lyric_lines.h"

namespace formats {
namespace {

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return AsciiLower(x) == AsciiLower(y);
         });
}

// The fields of an event line, as its section's Format line names them; the
// last field (Text) keeps its commas.
class EventColumns {
 public:
  EventColumns() { Read("Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text"); }

  void Read(std::string_view format) {
    names_.clear();
    for (std::size_t pos = 0; pos <= format.size();) {
      const std::size_t comma = std::min(format.find(',', pos), format.size());
      names_.emplace_back(Trimmed(format.substr(pos, comma - pos)));
      pos = comma + 1;
    }
  }

  // The named field of the event's values; empty when there is none.
  std::string_view Field(std::string_view values, std::string_view name) const {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < names_.size(); ++i) {
      const bool last = i + 1 == names_.size();
      const std::size_t comma = last ? values.size() : std::min(values.find(',', pos), values.size());
      if (EqualsIgnoringCase(names_[i], name)) return values.substr(pos, comma - pos);
      if (comma == values.size()) break;
      pos = comma + 1;
    }
    return {};
  }

 private:
  std::vector<std::string> names_;
};

// A karaoke tag in an override block: "\k50", "\kf50", "\K50", "\ko50".
std::optional<std::int64_t> KaraokeCentiseconds(std::string_view tag) {
  for (const std::string_view name : {"kf", "ko", "K", "k"}) {
    if (!tag.starts_with(name)) continue;
    std::size_t pos = name.size();
    while (pos < tag.size() && tag[pos] == ' ') ++pos;
    // Capped, so that any number of them adds up without overflow.
    constexpr std::int64_t kMaxCentiseconds = 10'000'000'000;
    const std::optional<std::int64_t> cs = TakeNumber(tag, pos);
    if (!cs) return std::nullopt;
    return std::min(*cs, kMaxCentiseconds);
  }
  return std::nullopt;
}

// Text outside override blocks, its escapes read: \N and \n break the line
// (a space here), \h is a hard space.
std::string PlainText(std::string_view text) {
  std::string plain;
  for (std::size_t pos = 0; pos < text.size(); ++pos) {
    if (text[pos] == '\\' && pos + 1 < text.size() && std::string_view("Nnh").find(text[pos + 1]) != std::string_view::npos) {
      plain += ' ';
      ++pos;
    } else {
      plain += text[pos];
    }
  }
  return plain;
}

// The Dialogue's text read into line (words from karaoke tags, else text).
void ReadDialogueText(std::string_view text, TimedLine& line) {
  std::string pending;  // text since the last karaoke tag
  std::optional<std::int64_t> syllable_start;
  std::int64_t syllable_cs = 0;
  std::int64_t elapsed_cs = 0;
  const auto close_syllable = [&] {
    if (syllable_start) {
      AddWord(line, pending, *syllable_start, *syllable_start + syllable_cs * 10);
    } else {
      line.text += pending;  // before the first karaoke tag
    }
    pending.clear();
  };
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t close = text[pos] == '{' ? text.find('}', pos) : std::string_view::npos;
    if (close == std::string_view::npos) {
      const std::size_t next = std::min(text.find('{', pos + 1), text.size());
      pending += PlainText(text.substr(pos, next - pos));
      pos = next;
      continue;
    }
    const std::string_view block = text.substr(pos + 1, close - pos - 1);
    for (std::size_t slash = block.find('\\'); slash != std::string_view::npos; slash = block.find('\\', slash + 1)) {
      const std::optional<std::int64_t> cs = KaraokeCentiseconds(block.substr(slash + 1));
      if (!cs) continue;
      close_syllable();
      syllable_start = line.start_ms + elapsed_cs * 10;
      syllable_cs = *cs;
      elapsed_cs += *cs;
    }
    pos = close + 1;
  }
  close_syllable();
  if (!line.words.empty()) {
    // Text before the first karaoke tag is sung with the first word.
    line.words.front().text.insert(0, line.text);
    line.text.clear();
  }
}

// A Dialogue in one of the styles that belong to the line before it.
bool AttachToLine(std::vector<TimedLine>& lines, std::string_view style, const TimedLine& read) {
  const bool translation = EqualsIgnoringCase(style, kAssTranslationStyle);
  if (!translation && !EqualsIgnoringCase(style, kAssRomanizationStyle)) return false;
  const auto line = std::find_if(lines.rbegin(), lines.rend(), [&read](const TimedLine& candidate) {
    return candidate.start_ms == read.start_ms && !candidate.background;
  });
  if (line == lines.rend()) return false;
  (translation ? line->translation : line->romanization) = read.Text();
  return true;
}

}  // namespace

TimedLyrics ReadAss(std::string_view text) {
  const lyrics::SheetLines lines = lyrics::SplitLines(text);
  TimedLyrics lyrics;
  EventColumns columns;
  bool in_events = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = Trimmed(lines[i]);
    if (line.starts_with('[')) in_events = EqualsIgnoringCase(line, "[Events]");
    if (line.starts_with("Title:") && lyrics.title.empty()) lyrics.title = Trimmed(line.substr(6));
    if (!in_events) continue;
    if (line.starts_with("Format:")) columns.Read(line.substr(7));
    if (!line.starts_with("Dialogue:")) continue;
    const std::string_view values = line.substr(9);
    TimedLine read;
    const std::optional<std::int64_t> start = ReadClockTime(columns.Field(values, "Start"));
    const std::optional<std::int64_t> end = ReadClockTime(columns.Field(values, "End"));
    if (!start || !end) ThrowFormatError(lyrics::Code::kBadLyricTime, i + 1);
    read.start_ms = *start;
    read.end_ms = *end;
    read.agent = Trimmed(columns.Field(values, "Name"));
    ReadDialogueText(columns.Field(values, "Text"), read);
    const std::string_view style = Trimmed(columns.Field(values, "Style"));
    if (AttachToLine(lyrics.lines, style, read)) continue;
    read.background = EqualsIgnoringCase(style, kAssBackgroundStyle);
    if (!read.empty()) lyrics.lines.push_back(std::move(read));
  }
  if (lyrics.lines.empty()) ThrowFormatError(lyrics::Code::kNoTimedLines);
  return lyrics;
}

}  // namespace formats
