#include "formats/lrc_conversion.h"

#include <algorithm>
#include <limits>

#include "formats/lrc_lines.h"
#include "formats/text_tools.h"
#include "lyrics/time_tag.h"

namespace formats {
namespace {

using lyrics::KaraokeLine;

// The words of a word-timed line sung at line_ms: each runs from its mark to
// the next; text before the first mark is sung from the line's time.
std::vector<TimedWord> WordsAt(const KaraokeLine& karaoke, std::int64_t line_ms) {
  const std::int64_t shift = karaoke.anchor_ms ? line_ms - *karaoke.anchor_ms : 0;
  std::vector<TimedWord> words;
  const auto& marks = karaoke.marks;
  if (marks.front().offset > 0) {
    words.push_back({karaoke.text.substr(0, marks.front().offset), line_ms, marks.front().ms + shift});
  }
  const std::size_t units = karaoke.ends ? marks.size() - 1 : marks.size();
  for (std::size_t i = 0; i < units; ++i) {
    const std::size_t end = i + 1 < marks.size() ? marks[i + 1].offset : karaoke.text.size();
    std::optional<std::int64_t> end_ms;
    if (i + 1 < marks.size()) end_ms = marks[i + 1].ms + shift;
    std::string text = karaoke.text.substr(marks[i].offset, end - marks[i].offset);
    if (text.empty()) continue;  // two tags in a row: the first times nothing
    words.push_back({std::move(text), marks[i].ms + shift, end_ms});
  }
  return words;
}

TimedLine LineAt(const KaraokeLine& karaoke, std::int64_t line_ms) {
  TimedLine line;
  line.start_ms = line_ms;
  if (!karaoke.timed()) {
    line.text = karaoke.text;
    return line;
  }
  line.words = WordsAt(karaoke, line_ms);
  if (karaoke.ends) line.end_ms = line.words.empty() ? line_ms : line.words.back().end_ms;
  if (line.words.empty()) line.text = karaoke.text;
  return line;
}

// An end stamp ends the lines that start last before it, unless they have ended.
void ApplyEndStamp(std::vector<TimedLine>& lines, std::int64_t stamp_ms) {
  const auto after = std::lower_bound(lines.begin(), lines.end(), stamp_ms,
                                      [](const TimedLine& line, std::int64_t ms) { return line.start_ms < ms; });
  if (after == lines.begin()) return;
  const std::int64_t last_start = std::prev(after)->start_ms;
  for (auto line = std::prev(after);; --line) {
    if (line->start_ms != last_start) break;
    if (!line->end_ms) line->end_ms = stamp_ms;
    if (line == lines.begin()) break;
  }
}

// Text as an LRC line holds it: on one line, and what would read as a time
// tag kept as text by a full-width bracket ("［00:01.00]").
std::string LrcText(std::string_view text) {
  std::string safe = OnOneLine(text);
  for (std::size_t pos = safe.size(); pos-- > 0;) {
    const char c = safe[pos];
    if (c != '[' && c != '<') continue;
    const lyrics::TagBrackets brackets = c == '<' ? lyrics::kAngleBrackets : lyrics::TagBrackets{};
    if (!lyrics::ReadLeadingTimeTag(std::string_view(safe).substr(pos), brackets)) continue;
    safe.replace(pos, 1, c == '<' ? "\xEF\xBC\x9C" : "\xEF\xBC\xBB");  // ＜ ［
  }
  return safe;
}

std::string WordTimedText(const TimedLine& line) {
  std::string text = lyrics::TimeTagText(line.start_ms);
  for (const TimedWord& word : line.words) {
    text += lyrics::TimeTagText(word.start_ms, lyrics::kAngleBrackets) + LrcText(word.text);
  }
  const std::optional<std::int64_t> end = LastEnd(line);
  if (end) text += lyrics::TimeTagText(*end, lyrics::kAngleBrackets);
  return text;
}

// Whether a line timed as a whole needs an end stamp for its end to read back.
bool NeedsEndStamp(const std::vector<TimedLine>& lines, std::size_t index, const LineEndRules& rules) {
  const TimedLine& line = lines[index];
  if (line.word_timed() || !line.end_ms || *line.end_ms <= line.start_ms) return false;
  if (*line.end_ms == ImpliedEnd(lines, index, rules)) return false;
  for (std::size_t next = index + 1; next < lines.size(); ++next) {
    if (!lines[next].background && lines[next].start_ms > line.start_ms) {
      return *line.end_ms < lines[next].start_ms;
    }
  }
  return true;
}

std::string CreditText(const Credit& credit) {
  std::string text;
  for (const std::string& part : credit.parts) text += part;
  return text;
}

// The sheet's lines as they are written, kept apart where LRC would join them.
class SheetWriter {
 public:
  explicit SheetWriter(lyrics::SheetLines& lines) : lines_(lines) {}

  // A lyric line. One timed as a whole right below another lyric line of the
  // same tag would read as its translation: a blank line keeps them apart.
  void AddLyric(const std::string& tag, std::string line, bool word_timed) {
    if (!word_timed && tag == last_tag_) lines_.emplace_back();
    lines_.push_back(std::move(line));
    last_tag_ = tag;
  }

  // Its translation or romanization, right below it.
  void AddBelow(const std::string& text) {
    if (!IsBlank(text)) lines_.push_back(last_tag_ + LrcText(text));
  }

  void AddEndStamp(std::int64_t ms) {
    lines_.push_back(lyrics::TimeTagText(ms));
    last_tag_.clear();
  }

 private:
  lyrics::SheetLines& lines_;
  std::string last_tag_;  // of the last lyric line, while lines below it may follow
};

}  // namespace

TimedLyrics FromLrc(const LrcSheet& sheet) {
  TimedLyrics lyrics;
  lyrics.title = sheet.header.title;
  lyrics.artist = sheet.header.artist;
  lyrics.album = sheet.header.album;
  lyrics.editor = sheet.header.editor;
  std::vector<std::int64_t> end_stamps;
  std::size_t group_begin = 0;  // the lines of the last lyric line's times
  for (const LrcLine& read : ReadLrcLines(sheet.lines)) {
    const KaraokeLine& karaoke = read.karaoke;
    switch (read.role) {
      case LrcLine::Role::kUntimed: break;
      case LrcLine::Role::kEndStamp:
        end_stamps.insert(end_stamps.end(), karaoke.line_ms.begin(), karaoke.line_ms.end());
        break;
      case LrcLine::Role::kLyric:
        group_begin = lyrics.lines.size();
        for (const std::int64_t ms : karaoke.line_ms) lyrics.lines.push_back(LineAt(karaoke, ms));
        break;
      case LrcLine::Role::kTranslation:
      case LrcLine::Role::kRomanization:
        for (std::size_t i = group_begin; i < lyrics.lines.size(); ++i) {
          TimedLine& line = lyrics.lines[i];
          (read.role == LrcLine::Role::kTranslation ? line.translation : line.romanization) = karaoke.text;
        }
        break;
    }
  }
  SortByStart(lyrics.lines);
  std::sort(end_stamps.begin(), end_stamps.end());
  for (const std::int64_t stamp : end_stamps) ApplyEndStamp(lyrics.lines, stamp);
  return lyrics;
}

LrcSheet ToLrc(const TimedLyrics& lyrics, const LineEndRules& rules, lyrics::InlineSyntax syntax) {
  LrcSheet sheet{{lyrics.title, lyrics.artist, lyrics.album, lyrics.editor}, {}};
  SheetWriter writer(sheet.lines);
  std::vector<TimedLine> lines = lyrics.lines;
  SortByStart(lines);
  std::size_t credit = 0;
  const auto add_credits_until = [&](std::int64_t ms) {
    for (; credit < lyrics.credits.size() && lyrics.credits[credit].ms <= ms; ++credit) {
      const std::string tag = lyrics::TimeTagText(lyrics.credits[credit].ms);
      writer.AddLyric(tag, tag + LrcText(CreditText(lyrics.credits[credit])), false);
    }
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const TimedLine& line = lines[i];
    add_credits_until(line.start_ms);
    const std::string tag = lyrics::TimeTagText(line.start_ms);
    writer.AddLyric(tag, line.word_timed() ? lyrics::WithInlineSyntax(WordTimedText(line), syntax) : tag + LrcText(line.text),
                    line.word_timed());
    writer.AddBelow(line.translation);
    writer.AddBelow(line.romanization);
    // A stamp ends every line starting at that time: one for them all, the earliest.
    if (i + 1 == lines.size() || lines[i + 1].start_ms != line.start_ms) {
      std::optional<std::int64_t> stamp;
      for (std::size_t j = i + 1; j-- > 0 && lines[j].start_ms == line.start_ms;) {
        if (NeedsEndStamp(lines, j, rules)) stamp = std::min(stamp.value_or(*lines[j].end_ms), *lines[j].end_ms);
      }
      if (stamp) writer.AddEndStamp(*stamp);
    }
  }
  add_credits_until(std::numeric_limits<std::int64_t>::max());
  if (sheet.lines.empty()) sheet.lines.emplace_back();
  return sheet;
}

}  // namespace formats
