/*
 * Checks three ways of changing times: moving the first tag of one line, shifting the tags of a
 * range of lines, and sorting a sheet by time. The nudge returns a new line, or nothing if there
 * is no tag to move. Shifting and sorting change the lines in place; the first returns how many
 * tags were stopped at either end, the second whether the order changed.
 */
#include "lyrics/tag_timing.h"

#include <gtest/gtest.h>

#include "lyrics/lyric_lines.h"

namespace lyrics {
namespace {

TEST(NudgedLine, MovesOnlyTheNewestTagAndWritesTwoDigitFractions) {
  // No value means that the line does not start with a time tag, as with "[ti:x]" in front. A tag
  // already at zero still gives a line, though an unchanged one.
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

TEST(ShiftTimes, MovesEveryTagOfTheGivenLinesWordTimesIncluded) {
  const SheetLines sheet = {
      "[ti:Song]",                             // 0: no time tag
      "[00:00.30]intro",                       // 1
      "[01:30.10][00:00.10]chorus",            // 2: two tags, the second stops at zero
      "[00:01.00]<00:01.00>我<00:01.50>们",    // 3: A2 word times
      "[00:12.30]我[00:12.61]沒[00:13.40]",    // 4: ESLyric word times
      "[00:20.00]<00:20.00>a[00:29.00]b",      // 5: in an A2 line a bracketed time is words
      "<00:03.00>a<00:03.50>",                 // 6: word times without a line tag
      "[00:40.005]z",                          // 7
  };
  // The stops count tags held at zero first, then those held at the latest time. In the first case
  // only 00:00.10 would fall below zero, hence {1, 0}. In the third, that tag and both 00:01.00
  // tags of the next line do, hence {3, 0}. The three-digit 00:40.005 less 200 ms is 39'805 ms,
  // written as 39.81.
  const struct {
    const char* name;
    std::size_t first;
    std::size_t count;
    std::int64_t delta_ms;
    ShiftStops stops;
    SheetLines shifted;
  } cases[] = {
      {"all earlier", 0, 8, -200, {1, 0},
       {"[ti:Song]", "[00:00.10]intro", "[01:29.90][00:00.00]chorus",
        "[00:00.80]<00:00.80>我<00:01.30>们", "[00:12.10]我[00:12.41]沒[00:13.20]",
        "[00:19.80]<00:19.80>a[00:29.00]b", "<00:02.80>a<00:03.30>", "[00:39.81]z"}},
      {"selection five seconds later", 3, 2, 5'000, {},
       {"[ti:Song]", "[00:00.30]intro", "[01:30.10][00:00.10]chorus",
        "[00:06.00]<00:06.00>我<00:06.50>们", "[00:17.30]我[00:17.61]沒[00:18.40]",
        "[00:20.00]<00:20.00>a[00:29.00]b", "<00:03.00>a<00:03.50>", "[00:40.005]z"}},
      {"onward, past zero", 2, 6, -1'200, {3, 0},
       {"[ti:Song]", "[00:00.30]intro", "[01:28.90][00:00.00]chorus",
        "[00:00.00]<00:00.00>我<00:00.30>们", "[00:11.10]我[00:11.41]沒[00:12.20]",
        "[00:18.80]<00:18.80>a[00:29.00]b", "<00:01.80>a<00:02.30>", "[00:38.81]z"}},
      {"nothing moved", 0, 8, 0, {}, sheet},  // not even the three-digit fraction
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case works on a fresh copy, because the shift writes into the lines it is given.
    SheetLines lines = sheet;
    // The span covers just the chosen lines, while the comparison below takes in the whole sheet
    // and so shows that the others were left alone.
    EXPECT_EQ(ShiftTimes(std::span(lines).subspan(c.first, c.count), c.delta_ms), c.stops);
    EXPECT_EQ(lines, c.shifted);
  }
}

TEST(ShiftTimes, EveryTagStoppedAtEitherEndIsCounted) {
  SheetLines lines = {"[00:01.00][00:00.50][00:00.00]a", "[00:00.00]<00:00.20>b"};
  // Five tags end at zero but four count as stopped: 00:01.00 lands there exactly, while the other
  // four would have gone below.
  EXPECT_EQ(ShiftTimes(lines, -1'000), (ShiftStops{4, 0}));
  EXPECT_EQ(lines, (SheetLines{"[00:00.00][00:00.00][00:00.00]a", "[00:00.00]<00:00.00>b"}));

  lines = {"[9999:58.00]<9999:59.00>a", "[9999:59.995]b", "[00:01.00]c"};
  // 9999:58.00 still has room for 1.5 s; 9999:59.00 is held at 9999:59.99 and counted. 9999:59.995
  // is already beyond that limit, so it is neither rewritten nor counted.
  EXPECT_EQ(ShiftTimes(lines, 1'500), (ShiftStops{0, 1}));
  EXPECT_EQ(lines, (SheetLines{"[9999:59.50]<9999:59.99>a", "[9999:59.995]b", "[00:02.50]c"}));
}

TEST(SortByTime, StableByFirstTagWithUntaggedLinesKeptInPlace) {
  // A tagged line and the untagged lines below it move as one block. In the first case "b2" and
  // the empty line follow 00:30.00 to the end, while the two lines above the first tag stay on
  // top. Equal times keep their order even when written differently: [0:1] is the same 1'000 ms as
  // [00:01.00].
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
      {"a line timed by its words alone sorts by its first word time",
       {"[00:10.00]b", "<00:05.00>a<00:05.50>x", "[00:20.00]c"},
       {"<00:05.00>a<00:05.50>x", "[00:10.00]b", "[00:20.00]c"}},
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
  // The loop variable is a copy, since the sort needs lines it can change. "b" before "a" shows
  // that the words themselves play no part in the order.
  for (SheetLines lines : {SheetLines{}, SheetLines{""}, SheetLines{"b", "a"}}) {
    const SheetLines before = lines;
    EXPECT_FALSE(SortByTime(lines));
    EXPECT_EQ(lines, before);
  }
}

}  // namespace
}  // namespace lyrics
