/*
 * Fills in the ends that lines and words lack. The order matters: lines are sorted first, as the
 * search for the next start runs forward, and each line's end is settled before its words',
 * because the last word may take it.
 */
#include "formats/line_ends.h"

#include <algorithm>

namespace formats {
namespace {

std::optional<std::int64_t> NextStart(const std::vector<TimedLine>& lines, std::size_t index) {
  const std::int64_t start = lines[index].start_ms;
  for (std::size_t next = index + 1; next < lines.size(); ++next) {
    if (!lines[next].background && lines[next].start_ms > start) return lines[next].start_ms;
  }
  return std::nullopt;
}

void EndWords(TimedLine& line) {
  for (std::size_t i = 0; i < line.words.size(); ++i) {
    TimedWord& word = line.words[i];
    if (word.end_ms) continue;
    // Needs the line's end to be set already.
    word.end_ms = i + 1 < line.words.size() ? line.words[i + 1].start_ms : *line.end_ms;
    // A word starting at 5000 before one at 4800 ends at 5000, not before itself.
    word.end_ms = std::max(*word.end_ms, word.start_ms);
  }
}

}  // namespace

std::int64_t ImpliedEnd(const std::vector<TimedLine>& lines, std::size_t index,
                        const LineEndRules& rules) {
  const TimedLine& line = lines[index];
  std::int64_t end = line.start_ms + rules.cap_ms;
  const std::optional<std::int64_t> next = NextStart(lines, index);
  if (next) {
    end = std::min(end, *next);
  } else if (rules.song_end_ms) {
    end = std::min(end, *rules.song_end_ms);
  }
  const std::int64_t last_start = line.words.empty() ? line.start_ms : line.words.back().start_ms;
  // With a start of 1000, a cap of 10000 and a last word starting at 12000, the end moves from
  // 11000 to 12000.
  return std::max({end, line.start_ms, last_start});
}

TimedLyrics WithLineEnds(TimedLyrics lyrics, const LineEndRules& rules) {
  SortByStart(lyrics.lines);
  for (std::size_t i = 0; i < lyrics.lines.size(); ++i) {
    TimedLine& line = lyrics.lines[i];
    // A word-timed line ends with its last word, where that word's end is known.
    if (!line.end_ms) line.end_ms = LastEnd(line);
    if (!line.end_ms) line.end_ms = ImpliedEnd(lyrics.lines, i, rules);
    EndWords(line);
  }
  return lyrics;
}

}  // namespace formats
