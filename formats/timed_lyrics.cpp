/*
 * Keeps the rule that a line's words win over its whole text, both when it is read back and when
 * it is tested for content.
 */
#include "formats/timed_lyrics.h"

#include <algorithm>

#include "formats/text_tools.h"

namespace formats {

std::string TimedLine::Text() const {
  if (words.empty()) return text;
  std::string joined;
  for (const TimedWord& word : words) joined += word.text;
  return joined;
}

bool TimedLine::empty() const { return words.empty() && IsBlank(text); }

bool TimedLyrics::word_timed() const {
  return std::any_of(lines.begin(), lines.end(), [](const TimedLine& line) { return line.word_timed(); });
}

void AddWord(TimedLine& line, std::string text, std::int64_t start_ms,
             std::optional<std::int64_t> end_ms) {
  if (IsBlank(text)) {
    // Only the text is taken: " " at 0 after "Hello" gives "Hello " with the times of "Hello"
    // unchanged.
    if (!line.words.empty()) line.words.back().text += text;
    return;
  }
  line.words.push_back({std::move(text), start_ms, end_ms});
}

std::optional<std::int64_t> LastEnd(const TimedLine& line) {
  if (!line.words.empty() && line.words.back().end_ms) return line.words.back().end_ms;
  return line.end_ms;
}

void SortByStart(std::vector<TimedLine>& lines) {
  // A plain sort could move backing vocals ahead of a main line with the same start, and the TTML
  // writer nests them by position.
  std::stable_sort(lines.begin(), lines.end(), [](const TimedLine& a, const TimedLine& b) {
    return a.start_ms < b.start_ms;
  });
}

}  // namespace formats
