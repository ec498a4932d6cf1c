// The timeline's binary search must pick what a plain scan of every tag of
// every line picks.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "lyrics/lyric_lines.h"
#include "lyrics/sync_timeline.h"
#include "lyrics/time_tag.h"

namespace lyrics {
namespace {

// Every leading time tag of a line, in order.
std::vector<std::int64_t> TagTimes(std::string_view line) {
  std::vector<std::int64_t> times;
  while (const std::optional<TimeTagRead> tag = ReadLeadingTimeTag(line)) {
    times.push_back(tag->ms);
    line.remove_prefix(tag->length);
  }
  return times;
}

// The earliest line holding the latest tag time not after the position.
std::optional<std::size_t> ScannedLineAt(const SheetLines& lines, std::int64_t position_ms) {
  std::optional<std::size_t> best;
  std::int64_t best_ms = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    for (const std::int64_t ms : TagTimes(lines[i])) {
      if (ms <= position_ms && (!best || ms > best_ms)) {
        best = i;
        best_ms = ms;
      }
    }
  }
  return best;
}

}  // namespace
}  // namespace lyrics

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lyrics;
  const SheetLines lines = SplitLines({reinterpret_cast<const char*>(data), size});
  const SyncTimeline timeline(lines);
  for (const std::string& line : lines) {
    for (const std::int64_t ms : TagTimes(line)) {
      for (const std::int64_t position : {ms - 1, ms, ms + 1}) {
        Check(timeline.LineAt(position) == ScannedLineAt(lines, position), "timeline agrees");
      }
    }
  }
  Check(!timeline.LineAt(-1).has_value(), "nothing is sung before zero");
  return 0;
}
