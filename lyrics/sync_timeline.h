#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "lyrics/lyric_lines.h"

namespace lyrics {

// Which line is being sung: the line whose leading time tag is the latest not
// after the position; among lines sharing that time, the earliest in the sheet.
// Untagged lines are never chosen. Built once per preview; lookups are O(log n).
class SyncTimeline {
 public:
  explicit SyncTimeline(const SheetLines& lines);

  // nullopt before the first tagged line's time, or when no line is tagged.
  std::optional<std::size_t> LineAt(std::int64_t position_ms) const;

 private:
  struct Cue {
    std::int64_t time_ms;
    std::size_t line;
  };
  std::vector<Cue> cues_;  // by time, one per time: the earliest line holding it
};

}  // namespace lyrics
