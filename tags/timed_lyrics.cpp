/*
 * Converts between LRC text and the entries of a SYLT frame. Going back gives one line per entry,
 * so a line with several stamps comes out repeated.
 */
#include "tags/timed_lyrics.h"

#include <algorithm>

#include "lyrics/inline_tags.h"
#include "lyrics/lyric_lines.h"
#include "lyrics/time_tag.h"

namespace tags {

std::vector<TimedLine> TimedLinesOf(std::string_view lrc_text) {
  std::vector<TimedLine> timed;
  for (const std::string& line : lyrics::SplitLines(lrc_text)) {
    const lyrics::WordTags tags = lyrics::ReadWordTags(line);
    if (tags.line_tags.empty()) continue;
    const std::string text =
        lyrics::WithoutLeadingTimeTags(lyrics::WithoutInlineTags(line));
    for (const lyrics::TagInLine& tag : tags.line_tags) timed.push_back({tag.ms, text});
  }
  // Repeated stamps break the order: a line at 10 s and 50 s, then one at 20 s, must become 10,
  // 20, 50.
  std::stable_sort(timed.begin(), timed.end(),
                   [](const TimedLine& a, const TimedLine& b) { return a.ms < b.ms; });
  return timed;
}

std::string LrcTextOf(const std::vector<TimedLine>& lines) {
  std::string text;
  for (const TimedLine& line : lines) text += lyrics::TimeTagText(line.ms) + line.text + "\r\n";
  return text;
}

}  // namespace tags
