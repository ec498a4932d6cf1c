#include "lyrics/sync_timeline.h"

#include <gtest/gtest.h>

namespace lyrics {
namespace {

TEST(SyncTimeline, PicksTheLatestTagNotAfterThePosition) {
  const SyncTimeline timeline({
      "[ti:Song]",                   // 0: never
      "[00:05.00]second",            // 1
      "[00:02.00]first",             // 2: tags need not be in order
      "untagged 00:05",              // 3: never
      "[00:05.00]same time, later",  // 4: loses to line 1
      "[00:09.00][00:01.00]twice",   // 5: sung at both times
      "[0:12.5][00:05.00]again",     // 6: as players write it; at 5 s it loses to line 1
      "[00:64.00]past sixty",        // 7: seconds of 60 and more count on: 64 s
      "[02:83.37]and more",          // 8: 203.37 s
  });
  const struct {
    std::int64_t position_ms;
    std::optional<std::size_t> line;
  } cases[] = {
      {0, std::nullopt}, {999, std::nullopt}, {1'000, 5},  {1'999, 5}, {2'000, 2},
      {4'999, 2},        {5'000, 1},          {8'999, 1},  {9'000, 5}, {12'499, 5},
      {12'500, 6},       {63'999, 6},         {64'000, 7}, {203'369, 7}, {203'370, 8},
  };
  for (const auto& c : cases) EXPECT_EQ(timeline.LineAt(c.position_ms), c.line) << c.position_ms;
}

TEST(SyncTimeline, UntaggedSheetHasNoLine) {
  EXPECT_EQ(SyncTimeline({"a", "b"}).LineAt(1'000'000), std::nullopt);
  EXPECT_EQ(SyncTimeline({}).LineAt(0), std::nullopt);
}

}  // namespace
}  // namespace lyrics
