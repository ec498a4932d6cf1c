// Nudges, shifts and sorts arbitrary sheets. Only time tags may change (a nudge
// the newest leading one, a shift every one, inline tags included), each to
// within 5 ms of its moved time (never below zero nor beyond kMaxClockMs) in
// the "[mm:ss.xx]" form; every tag that stops at either end is counted; a sort
// keeps every line and only reorders whole blocks, stably. Whatever reads as a
// tag reads back as the same time once written.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "lyrics/clock_text.h"
#include "lyrics/inline_tags.h"
#include "lyrics/lyric_lines.h"
#include "lyrics/tag_timing.h"
#include "lyrics/time_tag.h"

namespace lyrics {
namespace {

bool IsWrittenForm(std::string_view line, const TimeTagRead& tag) {
  const std::string_view text = line.substr(0, tag.length);
  return text.size() >= 10 && text[text.size() - 4] == '.' && text[text.size() - 7] == ':' &&
         ReadLeadingTimeTag(text).has_value();
}

bool NearMoved(std::int64_t moved_ms, std::int64_t old_ms, std::int64_t delta_ms) {
  const std::int64_t expected = std::clamp<std::int64_t>(old_ms + delta_ms, 0, kMaxClockMs);
  return moved_ms >= expected - 5 && moved_ms <= expected + 5 && moved_ms % 10 == 0;
}

// Every time tag of a line, leading then inline, and its words.
struct AllTags {
  std::vector<TagInLine> tags;
  std::string words;
};

AllTags AllTagsOf(std::string_view line) {
  const WordTags word_tags = ReadWordTags(line);
  AllTags all{word_tags.line_tags, {}};
  all.tags.insert(all.tags.end(), word_tags.inline_tags.begin(), word_tags.inline_tags.end());
  std::size_t pos = 0;
  for (const TagInLine& tag : all.tags) {
    all.words.append(line.substr(pos, tag.offset - pos));
    pos = tag.end();
  }
  all.words.append(line.substr(pos));
  return all;
}

void CheckReading(const std::string& line) {
  const std::optional<TimeTagRead> tag = ReadLeadingTimeTag(line);
  if (!tag) return;
  Check(tag->length <= line.size() && tag->ms >= 0, "a tag lies within its line");
  const std::string written = TimeTagText(tag->ms);
  const std::optional<TimeTagRead> reread = ReadLeadingTimeTag(written);
  Check(reread && reread->length == written.size() && NearMoved(reread->ms, tag->ms, 0),
        "a written tag reads back to the nearest hundredth");
}

void CheckNudge(const std::string& line, std::int64_t delta_ms) {
  const std::optional<std::string> nudged = NudgedLine(line, delta_ms);
  const std::optional<TimeTagRead> old_tag = ReadLeadingTimeTag(line);
  Check(nudged.has_value() == old_tag.has_value(), "only a tagged line is nudged");
  if (!nudged) return;
  const std::optional<TimeTagRead> new_tag = ReadLeadingTimeTag(*nudged);
  Check(new_tag && IsWrittenForm(*nudged, *new_tag), "a nudged tag is written [mm:ss.xx]");
  Check(NearMoved(new_tag->ms, old_tag->ms, delta_ms), "a nudge moves the tag by delta");
  Check(std::string_view(*nudged).substr(new_tag->length) ==
            std::string_view(line).substr(old_tag->length),
        "a nudge keeps the rest of the line");
}

void CheckShift(const SheetLines& lines, std::int64_t delta_ms) {
  SheetLines shifted = lines;
  const ShiftStops stops = ShiftTimes(shifted, delta_ms);
  ShiftStops expected_stops;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const AllTags before = AllTagsOf(lines[i]);
    const AllTags after = AllTagsOf(shifted[i]);
    Check(before.tags.size() == after.tags.size() && before.words == after.words,
          "a shift changes nothing but the time tags");
    for (std::size_t t = 0; t < before.tags.size(); ++t) {
      const std::string_view written = std::string_view(shifted[i]).substr(after.tags[t].offset);
      Check(delta_ms == 0 || written.substr(1, after.tags[t].length - 2) ==
                                 ClockText(after.tags[t].ms),
            "shifted tags are mm:ss.xx");
      Check(NearMoved(after.tags[t].ms, before.tags[t].ms, delta_ms) || delta_ms == 0,
            "a shift moves each tag by delta");
      if (delta_ms != 0 && before.tags[t].ms + delta_ms < 0) ++expected_stops.at_zero;
      if (delta_ms != 0 && before.tags[t].ms + delta_ms > kMaxClockMs + 4) ++expected_stops.at_max;
    }
  }
  Check(stops == expected_stops, "every stop at either end is counted");
  if (delta_ms == 0) Check(shifted == lines, "a shift by 0 changes nothing");
}

// Whether every time tag of the line reads as Tarvelo writes it.
bool IsAllWrittenForm(std::string_view line) {
  for (const TagInLine& tag : AllTagsOf(line).tags) {
    const std::string_view text = line.substr(tag.offset, tag.length);
    if (text.substr(1, text.size() - 2) != ClockText(tag.ms) || tag.ms % 10 != 0) return false;
  }
  return true;
}

// A shift by whole hundredths and back restores lines written as Tarvelo writes.
void CheckShiftBack(const SheetLines& lines, std::int64_t delta_ms) {
  delta_ms -= delta_ms % 10;
  SheetLines shifted = lines;
  if (ShiftTimes(shifted, delta_ms) != ShiftStops{}) return;
  ShiftTimes(shifted, -delta_ms);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (IsAllWrittenForm(lines[i])) {
      Check(shifted[i] == lines[i], "a shift there and back restores the line");
    }
  }
}

// Sort keys and blocks: each timed line with the lines without a time below it.
using Blocks = std::vector<std::pair<std::int64_t, SheetLines>>;

// A line's first time tag, leading or else inline.
std::optional<std::int64_t> FirstTime(std::string_view line) {
  const AllTags all = AllTagsOf(line);
  if (all.tags.empty()) return std::nullopt;
  return all.tags.front().ms;
}

Blocks BlocksOf(const SheetLines& lines, std::size_t& prefix) {
  Blocks blocks;
  prefix = 0;
  for (const std::string& line : lines) {
    if (const std::optional<std::int64_t> ms = FirstTime(line)) {
      blocks.push_back({*ms, {line}});
    } else if (blocks.empty()) {
      ++prefix;
    } else {
      blocks.back().second.push_back(line);
    }
  }
  return blocks;
}

// The blocks of one time, in their order.
std::map<std::int64_t, std::vector<SheetLines>> ByTime(const Blocks& blocks) {
  std::map<std::int64_t, std::vector<SheetLines>> by_time;
  for (const auto& [ms, block] : blocks) by_time[ms].push_back(block);
  return by_time;
}

void CheckSort(const SheetLines& lines) {
  SheetLines sorted = lines;
  const bool changed = SortByTime(sorted);
  Check(changed == (sorted != lines), "sort says whether it changed the order");
  std::size_t prefix = 0;
  std::size_t sorted_prefix = 0;
  const Blocks blocks = BlocksOf(lines, prefix);
  const Blocks sorted_blocks = BlocksOf(sorted, sorted_prefix);
  Check(
      prefix == sorted_prefix && std::equal(lines.begin(), lines.begin() + prefix, sorted.begin()),
      "lines without a time at the top stay");
  Check(std::is_sorted(sorted_blocks.begin(), sorted_blocks.end(),
                       [](const auto& a, const auto& b) { return a.first < b.first; }),
        "blocks are in time order");
  Check(ByTime(blocks) == ByTime(sorted_blocks), "whole blocks move, stably");
  Check(!SortByTime(sorted), "a sorted sheet stays as it is");
}

}  // namespace
}  // namespace lyrics

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lyrics;
  std::int32_t delta = 0;
  if (size >= sizeof delta) {
    std::memcpy(&delta, data, sizeof delta);
    data += sizeof delta;
    size -= sizeof delta;
  }
  const SheetLines lines = SplitLines({reinterpret_cast<const char*>(data), size});
  for (const std::string& line : lines) {
    CheckReading(line);
    CheckNudge(line, delta);
  }
  CheckShift(lines, delta);
  CheckShiftBack(lines, delta);
  CheckSort(lines);
  return 0;
}
