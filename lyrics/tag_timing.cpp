#include "lyrics/tag_timing.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "lyrics/clock_text.h"
#include "lyrics/inline_tags.h"
#include "lyrics/time_tag.h"

namespace lyrics {
namespace {

// The tag's time moved by delta_ms, counting in stops a stop at either end.
std::int64_t Moved(std::int64_t ms, std::int64_t delta_ms, ShiftStops& stops) {
  const std::int64_t moved = ms + delta_ms;
  if (moved < 0) {
    ++stops.at_zero;
    return 0;
  }
  // A time that rounds to the last hundredth still fits.
  if (moved > kMaxClockMs + 4) {
    ++stops.at_max;
    return kMaxClockMs;
  }
  return moved;
}

// Rewrites every time tag of the line, leading and inline.
void ShiftLine(std::string& line, std::int64_t delta_ms, ShiftStops& stops) {
  const WordTags tags = ReadWordTags(line);
  if (tags.line_tags.empty() && tags.inline_tags.empty()) return;
  const TagBrackets inline_brackets = tags.syntax == InlineSyntax::kA2 ? kAngleBrackets : TagBrackets{};
  std::string shifted;
  shifted.reserve(line.size() + 8);
  std::size_t pos = 0;
  const auto rewrite = [&](const TagInLine& tag, TagBrackets brackets) {
    shifted.append(line, pos, tag.offset - pos);
    shifted += TimeTagText(Moved(tag.ms, delta_ms, stops), brackets);
    pos = tag.end();
  };
  for (const TagInLine& tag : tags.line_tags) rewrite(tag, {});
  for (const TagInLine& tag : tags.inline_tags) rewrite(tag, inline_brackets);
  shifted.append(line, pos);
  line = std::move(shifted);
}

// The time a line sorts by: its first leading tag, or its first inline one.
std::optional<std::int64_t> SortTimeOf(std::string_view line) {
  if (const std::optional<std::int64_t> ms = LeadingTimeTagMs(line)) return ms;
  if (line.find_first_of("[<") == std::string_view::npos) return std::nullopt;
  const WordTags tags = ReadWordTags(line);
  if (tags.inline_tags.empty()) return std::nullopt;
  return tags.inline_tags.front().ms;
}

// A timed line and the lines without a time below it, up to the next timed line.
struct Block {
  std::int64_t ms;
  std::size_t first;
  std::size_t end;
};

}  // namespace

std::optional<std::string> NudgedLine(std::string_view line, std::int64_t delta_ms) {
  const std::optional<TimeTagRead> tag = ReadLeadingTimeTag(line);
  if (!tag) return std::nullopt;
  ShiftStops stops;
  return TimeTagText(Moved(tag->ms, delta_ms, stops)).append(line.substr(tag->length));
}

ShiftStops ShiftTimes(std::span<std::string> lines, std::int64_t delta_ms) {
  ShiftStops stops;
  if (delta_ms == 0) return stops;
  for (std::string& line : lines) ShiftLine(line, delta_ms, stops);
  return stops;
}

std::optional<std::vector<std::size_t>> TimeOrder(std::span<const std::string> lines) {
  std::vector<Block> blocks;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (const std::optional<std::int64_t> ms = SortTimeOf(lines[i])) {
      blocks.push_back({*ms, i, i + 1});
    } else if (!blocks.empty()) {
      blocks.back().end = i + 1;
    }
  }
  const auto earlier = [](const Block& a, const Block& b) { return a.ms < b.ms; };
  if (std::is_sorted(blocks.begin(), blocks.end(), earlier)) return std::nullopt;
  std::stable_sort(blocks.begin(), blocks.end(), earlier);

  std::vector<std::size_t> order;
  order.reserve(lines.size());
  // The lines without a time before the first timed one stay where they are.
  for (std::size_t i = 0; i < lines.size() && SortTimeOf(lines[i]) == std::nullopt; ++i) order.push_back(i);
  for (const Block& block : blocks) {
    for (std::size_t i = block.first; i < block.end; ++i) order.push_back(i);
  }
  return order;
}

bool SortByTime(std::span<std::string> lines) {
  const std::optional<std::vector<std::size_t>> order = TimeOrder(lines);
  if (!order) return false;
  std::vector<std::string> sorted;
  sorted.reserve(lines.size());
  for (const std::size_t i : *order) sorted.push_back(std::move(lines[i]));
  std::move(sorted.begin(), sorted.end(), lines.begin());
  return true;
}

}  // namespace lyrics
