#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "lyrics/lyric_lines.h"

namespace lyrics {

// Which line is being sung, as players decide: every leading time tag of a line
// is a time it is sung ("[01:30.10][00:23.45]chorus" is sung at both), and the
// line of the latest such time not after the position is chosen; among lines
// sharing that time, the earliest in the sheet. Tags are read in every form
// players read (time_tag.h). Untagged lines are never chosen. Built once per
// preview; lookups are O(log n).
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
