#include "lyrics/tag_timing.h"

#include <gtest/gtest.h>

#include "lyrics/lyric_lines.h"

namespace lyrics {
namespace {

TEST(NudgedLine, MovesOnlyTheNewestTagAndWritesTwoDigitFractions) {
  const struct {
    const char* line;
    std::int64_t delta_ms;
    std::optional<std::string> nudged;
  } cases[] = {
      {"[00:10.00]words", -100, "[00:09.90]words"},
      {"[00:10.00]words", 10, "[00:10.01]words"},
      {"[00:59.95]x", 100, "[01:00.05]x"},
      {"[00:00.05]x", -100, "[00:00.00]x"},  // stops at zero
      {"[00:00.00]x", -10, "[00:00.00]x"},
      {"[01:30.10][00:23.45]chorus", 100, "[01:30.20][00:23.45]chorus"},
      {"[00:01.005]x", 10, "[00:01.02]x"},  // three digits: 1'015 ms, to the nearest hundredth
      {"[0:1.7]x", -10, "[00:01.69]x"},
      {"[ti:x][00:01.00]y", 100, std::nullopt},
      {"words only", 100, std::nullopt},
      {"", -100, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NudgedLine(c.line, c.delta_ms), c.nudged) << c.line << " " << c.delta_ms;
  }
}

TEST(ShiftTimes, MovesEveryLeadingTagOfTheGivenLinesAndCountsStopsAtZero) {
  const SheetLines sheet = {
      "[ti:Song]",                          // 0: no time tag
      "[00:00.30]intro",                    // 1
      "[01:30.10][00:00.10]chorus",         // 2: two tags, the second stops at zero
      "plain [00:05.00]",                   // 3: a tag inside the text is words
      "[00:20.00][ar:x][00:21.00]y",        // 4: tags after an ID tag are words
      "[00:40.005]z",                       // 5
  };
  const struct {
    const char* name;
    std::size_t first;
    std::size_t count;
    std::int64_t delta_ms;
    std::size_t clamped;
    SheetLines shifted;
  } cases[] = {
      {"all earlier", 0, 6, -200, 1,
       {"[ti:Song]", "[00:00.10]intro", "[01:29.90][00:00.00]chorus", "plain [00:05.00]",
        "[00:19.80][ar:x][00:21.00]y", "[00:39.81]z"}},
      {"selection later", 1, 2, 1'234, 0,
       {"[ti:Song]", "[00:01.53]intro", "[01:31.33][00:01.33]chorus", "plain [00:05.00]",
        "[00:20.00][ar:x][00:21.00]y", "[00:40.005]z"}},
      {"onward, past zero", 2, 4, -500, 1,
       {"[ti:Song]", "[00:00.30]intro", "[01:29.60][00:00.00]chorus", "plain [00:05.00]",
        "[00:19.50][ar:x][00:21.00]y", "[00:39.51]z"}},
      {"nothing moved", 0, 6, 0, 0, sheet},  // not even the three-digit fraction
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SheetLines lines = sheet;
    EXPECT_EQ(ShiftTimes(std::span(lines).subspan(c.first, c.count), c.delta_ms), c.clamped);
    EXPECT_EQ(lines, c.shifted);
  }
}

TEST(ShiftTimes, EveryTagBelowZeroIsCounted) {
  SheetLines lines = {"[00:01.00][00:00.50][00:00.00]a", "[00:00.00]b"};
  EXPECT_EQ(ShiftTimes(lines, -1'000), 3u);
  EXPECT_EQ(lines, (SheetLines{"[00:00.00][00:00.00][00:00.00]a", "[00:00.00]b"}));
}

TEST(SortByTime, StableByFirstTagWithUntaggedLinesKeptInPlace) {
  const struct {
    const char* name;
    SheetLines lines;
    SheetLines sorted;
  } cases[] = {
      {"untagged lines at the top stay; below a tagged line they move with it",
       {"[ti:Song]", "", "[00:30.00]b", "b2", "", "[00:10.00]a", "a2"},
       {"[ti:Song]", "", "[00:10.00]a", "a2", "[00:30.00]b", "b2", ""}},
      {"ties keep their order",
       {"[00:05.00]x", "[00:01.00]first", "[00:01.00]second", "[0:1]third"},
       {"[00:01.00]first", "[00:01.00]second", "[0:1]third", "[00:05.00]x"}},
      {"a line stamped twice sorts by its first tag",
       {"[01:30.10][00:23.45]chorus", "[00:40.00]verse"},
       {"[00:40.00]verse", "[01:30.10][00:23.45]chorus"}},
      {"a three-digit fraction counts in full",
       {"[00:01.009]b", "[00:01.005]a"}, {"[00:01.005]a", "[00:01.009]b"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SheetLines lines = c.lines;
    EXPECT_TRUE(SortByTime(lines));
    EXPECT_EQ(lines, c.sorted);
    EXPECT_FALSE(SortByTime(lines));  // sorted already: a second sort is no change
    EXPECT_EQ(lines, c.sorted);
  }
}

TEST(SortByTime, UntaggedOrEmptySheetIsInOrder) {
  for (SheetLines lines : {SheetLines{}, SheetLines{""}, SheetLines{"b", "a"}}) {
    const SheetLines before = lines;
    EXPECT_FALSE(SortByTime(lines));
    EXPECT_EQ(lines, before);
  }
}

}  // namespace
}  // namespace lyrics
