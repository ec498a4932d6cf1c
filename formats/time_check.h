#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "lyrics/lyric_lines.h"

namespace formats {

// A timing fault of an LRC sheet, found before it is exported.
struct TimeProblem {
  enum class Kind {
    kOutOfOrder,       // the line's time is before the line above's
    kSameTime,         // the line's time is the line above's (a translation's is not), or a tag repeats
    kBelowZero,        // a negative time tag ("[-00:01.00]")
    kPastSongEnd,      // a time after the song's end
    kWordOutsideLine,  // a word before its line's time, or starting after the next line has begun
    kWordsOutOfOrder,  // an inline time before the one before it
    kUntimedBetween,   // a line with text but no time between timed lines
  };
  Kind kind;
  std::size_t line_index;  // into the sheet, from 0
  std::int64_t ms = 0;     // the time at fault; 0 for an untimed line

  bool operator==(const TimeProblem&) const = default;
};

// Every problem of the sheet, in line order (a line may have several kinds,
// each once). Lines take the roles of lrc_lines.h; ID tags and blank lines are
// never problems. song_end_ms is known when a song is loaded.
std::vector<TimeProblem> CheckTimes(const lyrics::SheetLines& lines,
                                    std::optional<std::int64_t> song_end_ms);

}  // namespace formats
