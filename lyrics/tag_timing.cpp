#include "lyrics/tag_timing.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "lyrics/time_tag.h"

namespace lyrics {
namespace {

// The tag's time moved by delta_ms, counting in clamped a stop at zero.
std::int64_t Moved(std::int64_t ms, std::int64_t delta_ms, std::size_t& clamped) {
  const std::int64_t moved = ms + delta_ms;
  if (moved >= 0) return moved;
  ++clamped;
  return 0;
}

// Rewrites every leading time tag of the line; returns how many stopped at zero.
std::size_t ShiftLine(std::string& line, std::int64_t delta_ms) {
  std::size_t clamped = 0;
  std::string shifted;
  std::size_t pos = 0;
  while (const auto tag = ReadLeadingTimeTag(std::string_view(line).substr(pos))) {
    shifted += TimeTagText(Moved(tag->ms, delta_ms, clamped));
    pos += tag->length;
  }
  if (pos == 0) return 0;
  shifted.append(line, pos);
  line = std::move(shifted);
  return clamped;
}

// A tagged line and the untagged lines below it, up to the next tagged line.
struct Block {
  std::int64_t ms;
  std::size_t first;
  std::size_t end;
};

}  // namespace

std::optional<std::string> NudgedLine(std::string_view line, std::int64_t delta_ms) {
  const std::optional<TimeTagRead> tag = ReadLeadingTimeTag(line);
  if (!tag) return std::nullopt;
  std::size_t clamped = 0;
  return TimeTagText(Moved(tag->ms, delta_ms, clamped)).append(line.substr(tag->length));
}

std::size_t ShiftTimes(std::span<std::string> lines, std::int64_t delta_ms) {
  if (delta_ms == 0) return 0;
  std::size_t clamped = 0;
  for (std::string& line : lines) clamped += ShiftLine(line, delta_ms);
  return clamped;
}

bool SortByTime(std::span<std::string> lines) {
  std::vector<Block> blocks;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (const std::optional<std::int64_t> ms = LeadingTimeTagMs(lines[i])) {
      blocks.push_back({*ms, i, i + 1});
    } else if (!blocks.empty()) {
      blocks.back().end = i + 1;
    }
  }
  const auto earlier = [](const Block& a, const Block& b) { return a.ms < b.ms; };
  if (std::is_sorted(blocks.begin(), blocks.end(), earlier)) return false;
  std::stable_sort(blocks.begin(), blocks.end(), earlier);

  std::vector<std::string> sorted;
  sorted.reserve(lines.size());
  for (const Block& block : blocks) {
    for (std::size_t i = block.first; i < block.end; ++i) sorted.push_back(std::move(lines[i]));
  }
  std::move(sorted.begin(), sorted.end(), lines.end() - static_cast<std::ptrdiff_t>(sorted.size()));
  return true;
}

}  // namespace lyrics
