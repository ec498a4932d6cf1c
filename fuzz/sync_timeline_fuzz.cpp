// The timeline's binary search must pick what a plain scan of the sheet picks.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "fuzz/fuzz_check.h"
#include "lyrics/lyric_lines.h"
#include "lyrics/sync_timeline.h"
#include "lyrics/time_tag.h"

namespace lyrics {
namespace {

// The earliest line whose first tag is the latest not after the position.
std::optional<std::size_t> ScannedLineAt(const SheetLines& lines, std::int64_t position_ms) {
  std::optional<std::size_t> best;
  std::int64_t best_ms = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::optional<std::int64_t> ms = LeadingTimeTagMs(lines[i]);
    if (ms && *ms <= position_ms && (!best || *ms > best_ms)) {
      best = i;
      best_ms = *ms;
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
    const std::int64_t ms = LeadingTimeTagMs(line).value_or(0);
    for (const std::int64_t position : {ms - 1, ms, ms + 1}) {
      Check(timeline.LineAt(position) == ScannedLineAt(lines, position), "timeline agrees");
    }
  }
  return 0;
}
