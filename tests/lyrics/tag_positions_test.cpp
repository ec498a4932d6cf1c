#include "lyrics/tag_positions.h"

#include <gtest/gtest.h>

namespace lyrics {
namespace {

TEST(TagPositions, EveryLeadingTagUpToTheFirstOtherText) {
  using Tags = std::vector<TagPosition>;
  const struct {
    const char* line;
    Tags tags;
  } cases[] = {
      {"[00:01.00]one", Tags{{0, 10, 1'000}}},
      {"[01:30.10][00:23.45]chorus", Tags{{0, 10, 90'100}, {10, 10, 23'450}}},
      {"[00:01.00][ar:x][00:02.00]y", Tags{{0, 10, 1'000}}},
      {"[0:1.730][00:02]y", Tags{{0, 9, 1'730}, {9, 7, 2'000}}},
      {"[00:61.00]bad", Tags{}},
      {"words [00:01.00]", Tags{}},
      {"", Tags{}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(LeadingTagPositions(c.line), c.tags);
  }
}

TEST(TagPositions, RetimingRewritesOnlyThatTag) {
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
