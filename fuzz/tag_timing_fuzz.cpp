// Nudges, shifts and sorts arbitrary sheets. Only leading time tags may change,
// each to within 5 ms of its moved time (never below zero) in the "[mm:ss.xx]"
// form; a sort keeps every line and only reorders whole blocks, stably.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "lyrics/lyric_lines.h"
#include "lyrics/tag_timing.h"
#include "lyrics/time_tag.h"

namespace lyrics {
namespace {

struct Tags {
  std::vector<TimeTagRead> tags;
  std::string_view rest;  // the line after its leading time tags
};

Tags LeadingTags(std::string_view line) {
  Tags read;
  while (const std::optional<TimeTagRead> tag = ReadLeadingTimeTag(line)) {
    read.tags.push_back(*tag);
    line.remove_prefix(tag->length);
  }
  read.rest = line;
  return read;
}

bool IsWrittenForm(std::string_view line, const TimeTagRead& tag) {
  const std::string_view text = line.substr(0, tag.length);
  return text.size() >= 10 && text[text.size() - 4] == '.' && text[text.size() - 7] == ':' &&
         ReadLeadingTimeTag(text).has_value();
}

bool NearMoved(std::int64_t moved_ms, std::int64_t old_ms, std::int64_t delta_ms) {
  const std::int64_t expected = std::max<std::int64_t>(old_ms + delta_ms, 0);
  return moved_ms >= expected - 5 && moved_ms <= expected + 5 && moved_ms % 10 == 0;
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
  const std::size_t clamped = ShiftTimes(shifted, delta_ms);
  std::size_t below_zero = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Tags before = LeadingTags(lines[i]);
    const Tags after = LeadingTags(shifted[i]);
    Check(before.tags.size() == after.tags.size() && before.rest == after.rest,
          "a shift changes nothing but the leading tags");
    std::string_view written = shifted[i];
    for (std::size_t t = 0; t < before.tags.size(); ++t) {
      Check(delta_ms == 0 || IsWrittenForm(written, after.tags[t]), "shifted tags are [mm:ss.xx]");
      Check(NearMoved(after.tags[t].ms, before.tags[t].ms, delta_ms) || delta_ms == 0,
            "a shift moves each tag by delta");
      if (before.tags[t].ms + delta_ms < 0) ++below_zero;
      written.remove_prefix(after.tags[t].length);
    }
  }
  Check(clamped == below_zero, "every stop at zero is counted");
  if (delta_ms == 0) Check(shifted == lines, "a shift by 0 changes nothing");
}

// Whether every leading tag of the line reads as Tarvelo writes it.
bool IsAllWrittenForm(std::string_view line) {
  while (const std::optional<TimeTagRead> tag = ReadLeadingTimeTag(line)) {
    if (line.substr(0, tag->length) != TimeTagText(tag->ms)) return false;
    line.remove_prefix(tag->length);
  }
  return true;
}

// A shift by whole hundredths and back restores lines written as Tarvelo writes.
void CheckShiftBack(const SheetLines& lines, std::int64_t delta_ms) {
  delta_ms -= delta_ms % 10;
  SheetLines shifted = lines;
  if (ShiftTimes(shifted, delta_ms) != 0) return;
  ShiftTimes(shifted, -delta_ms);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (IsAllWrittenForm(lines[i])) {
      Check(shifted[i] == lines[i], "a shift there and back restores the line");
    }
  }
}

// Sort keys and blocks: each tagged line with the untagged lines below it.
using Blocks = std::vector<std::pair<std::int64_t, SheetLines>>;

Blocks BlocksOf(const SheetLines& lines, std::size_t& prefix) {
  Blocks blocks;
  prefix = 0;
  for (const std::string& line : lines) {
    if (const std::optional<std::int64_t> ms = LeadingTimeTagMs(line)) {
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
      "untagged lines at the top stay");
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
