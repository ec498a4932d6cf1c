// Arbitrary sheets to timed lyrics and back, and through the time check: the
// LRC written from a sheet reads back to itself, every problem names a line of
// the sheet, and the other formats' route (ends given by the rules, then
// written back) adds no end stamp.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "formats/line_ends.h"
#include "formats/lrc_conversion.h"
#include "formats/time_check.h"
#include "fuzz/fuzz_check.h"
#include "lyrics/lyric_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace formats;
  const lyrics::SheetLines lines = lyrics::SplitLines({reinterpret_cast<const char*>(data), size});
  const LineEndRules rules{10'000, 120'000};
  for (const TimeProblem& problem : CheckTimes(lines, rules.song_end_ms)) {
    lyrics::Check(problem.line_index < lines.size(), "a problem names a line of the sheet");
  }
  const LrcSheet written = ToLrc(FromLrc({{}, lines}), rules);
  lyrics::Check(ToLrc(FromLrc(written), rules) == written, "the LRC written reads back to itself");
  const TimedLyrics ended = WithLineEnds(FromLrc(written), rules);
  for (const TimedLine& line : ended.lines) {
    lyrics::Check(line.end_ms.has_value(), "every line ends");
    for (const TimedWord& word : line.words) lyrics::Check(word.end_ms.has_value(), "every word ends");
  }
  // Ended by the rules, lines timed as a whole get no end stamp; word-timed
  // lines get their end tag, and that reads back.
  const LrcSheet ended_sheet = ToLrc(ended, rules);
  lyrics::Check(ended_sheet.lines.size() == written.lines.size(), "ends the rules give add no line");
  lyrics::Check(ToLrc(FromLrc(ended_sheet), rules) == ended_sheet, "the ended LRC reads back to itself");
  return 0;
}
