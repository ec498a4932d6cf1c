/*
 * Turns a sheet's leading time tags into a sorted list of cues, one per distinct time, and finds
 * the line for a playing position by binary search in it.
 */
#include "lyrics/sync_timeline.h"

#include <algorithm>

#include "lyrics/time_tag.h"

namespace lyrics {

SyncTimeline::SyncTimeline(const SheetLines& lines) {
  for (std::size_t line = 0; line < lines.size(); ++line) {
    std::string_view rest = lines[line];
    while (const std::optional<TimeTagRead> tag = ReadLeadingTimeTag(rest)) {
      cues_.push_back({tag->ms, line});
      rest.remove_prefix(tag->length);
    }
  }
  const auto earlier = [](const Cue& a, const Cue& b) { return a.time_ms < b.time_ms; };
  // Stable, so among lines of one time the first kept is the earliest in the sheet.
  std::stable_sort(cues_.begin(), cues_.end(), earlier);
  const auto same_time = [](const Cue& a, const Cue& b) { return a.time_ms == b.time_ms; };
  // Needs the sorted order: unique drops only neighbours, keeping the first of each run.
  cues_.erase(std::unique(cues_.begin(), cues_.end(), same_time), cues_.end());
}

std::optional<std::size_t> SyncTimeline::LineAt(std::int64_t position_ms) const {
  // Finds the first cue later than the position, so the one before it applies. With cues at 1000
  // and 2000, position 2000 gives the second, 1999 the first and 999 none.
  const auto after = std::upper_bound(
      cues_.begin(), cues_.end(), position_ms,
      [](std::int64_t position, const Cue& cue) { return position < cue.time_ms; });
  if (after == cues_.begin()) return std::nullopt;
  return std::prev(after)->line;
}

}  // namespace lyrics
