/*
 * Checks where time tags lie in a line, how far each inline tag may be moved, and how one leading
 * tag is rewritten. A position holds byte offset, byte length and time in milliseconds. An inline
 * tag adds the earliest and latest time it may take, which come from its neighbours. The index
 * given for retiming counts the leading tags from the left.
 */
#include "lyrics/tag_positions.h"

#include <gtest/gtest.h>

#include "lyrics/clock_text.h"

namespace lyrics {
namespace {

TEST(TagPositions, EveryLeadingTagUpToTheFirstOtherText) {
  using Tags = std::vector<TagPosition>;
  // "[0:1.730]" is 9 bytes long, so the next tag starts at 9. The list ends at the first thing
  // that is not a valid time tag, so nothing after [ar:x] is found.
  const struct {
    const char* line;
    Tags tags;
  } cases[] = {
      {"[00:01.00]one", Tags{{0, 10, 1'000}}},
      {"[01:30.10][00:23.45]chorus", Tags{{0, 10, 90'100}, {10, 10, 23'450}}},
      {"[00:01.00][ar:x][00:02.00]y", Tags{{0, 10, 1'000}}},
      {"[0:1.730][00:02]y", Tags{{0, 9, 1'730}, {9, 7, 2'000}}},
      {"[00:61.00]sixty-one", Tags{{0, 10, 61'000}}},
      {"[10000:00.00]beyond the latest time", Tags{}},
      {"words [00:01.00]", Tags{}},
      {"", Tags{}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(LeadingTagPositions(c.line), c.tags);
  }
}

TEST(TagPositions, InlineTagsWithTheTimesADragMayGiveThemAndTheWords) {
  using Inline = std::vector<InlineTagPosition>;
  // The last inline tag has no later neighbour, so its upper bound is the latest time the clock
  // allows.
  constexpr std::int64_t kOpen = kMaxClockMs;
  // Offsets count bytes: in the first case the second inline tag starts at 23, after 10 + 10 bytes
  // of tags and 3 for 我. Lower bounds round up to a hundredth and upper bounds down. For 1'005
  // between 1'001 and 1'009 that gives 1'010 and 1'000, which cross, so both bounds become the
  // tag's own time.
  const struct {
    const char* name;
    const char* line;
    std::size_t line_tags;
    Inline inline_tags;
    const char* words;
  } cases[] = {
      {"A2: the first may go back to zero, the end tag on to the latest time",
       "[00:01.00]<00:01.00>我<00:01.50>沒<00:02.00>", 1,
       Inline{{{10, 10, 1'000}, 0, 1'500}, {{23, 10, 1'500}, 1'000, 2'000}, {{36, 10, 2'000}, 1'500, kOpen}},
       "我沒"},
      {"ESLyric: the line tag bounds the first", "[00:01.00]a[00:01.50]b[00:02.00]", 1,
       Inline{{{11, 10, 1'500}, 1'000, 2'000}, {{22, 10, 2'000}, 1'500, kOpen}}, "ab"},
      {"a chorus stamped twice", "[00:01.00][00:31.00]<00:01.00>a<00:02.00>", 2,
       Inline{{{20, 10, 1'000}, 0, 2'000}, {{31, 10, 2'000}, 1'000, kOpen}}, "a"},
      {"bounds in whole hundredths; too close to move is pinned",
       "<00:01.001>a<00:01.005>b<00:01.009>", 0,
       Inline{{{0, 11, 1'001}, 0, 1'000}, {{12, 11, 1'005}, 1'005, 1'005}, {{24, 11, 1'009}, 1'010, kOpen}},
       "ab"},
      {"out of order is pinned", "[00:05.00]<00:03.00>a<00:01.00>b<00:02.00>", 1,
       Inline{{{10, 10, 3'000}, 0, 1'000}, {{21, 10, 1'000}, 1'000, 1'000}, {{32, 10, 2'000}, 1'000, kOpen}},
       "ab"},
      {"a malformed tag is words", "[00:01.00]a<00:xx>b", 1, Inline{}, "a<00:xx>b"},
      {"a plain line", "[00:01.00][00:02.00] words", 2, Inline{}, " words"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const LineTagPositions positions = TagPositionsOf(c.line);
    // Both functions must find the same leading tags in a line.
    EXPECT_EQ(positions.line_tags, LeadingTagPositions(c.line));
    EXPECT_EQ(positions.line_tags.size(), c.line_tags);
    EXPECT_EQ(positions.inline_tags, c.inline_tags);
    EXPECT_EQ(positions.words, c.words);
  }
}

TEST(TagPositions, RetimingRewritesOnlyThatTag) {
  // Times are rounded to the nearest hundredth, with 1'735 going up to 01.74, and negative ones
  // become zero. The new tag has two-digit fields whatever the old one looked like. An index past
  // the last leading tag leaves the line as it is.
  const struct {
    const char* line;
    std::size_t tag_index;
    std::int64_t time_ms;
    const char* retimed;
  } cases[] = {
      {"[01:30.10][00:23.45]副歌", 1, 24'000, "[01:30.10][00:24.00]副歌"},
      {"[01:30.10][00:23.45]副歌", 0, 95'678, "[01:35.68][00:23.45]副歌"},
      {"[1:02.345]x", 0, 62'340, "[01:02.34]x"},
      {"[0:1.730]x", 0, 1'735, "[00:01.74]x"},
      {"[00:01.00]x", 0, -500, "[00:00.00]x"},
      {"[00:01.00]x", 1, 5'000, "[00:01.00]x"},
      {"no tag", 0, 5'000, "no tag"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(WithTagRetimed(c.line, c.tag_index, c.time_ms), c.retimed);
  }
}

}  // namespace
}  // namespace lyrics
