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
      "[00:09.00][00:01.00]twice",   // 5: its first tag counts
  });
  const struct {
    std::int64_t position_ms;
    std::optional<std::size_t> line;
  } cases[] = {
      {0, std::nullopt}, {1'500, std::nullopt}, {2'000, 2}, {4'999, 2},
      {5'000, 1},        {8'999, 1},            {9'000, 5}, {100'000, 5},
  };
  for (const auto& c : cases) EXPECT_EQ(timeline.LineAt(c.position_ms), c.line) << c.position_ms;
}

TEST(SyncTimeline, UntaggedSheetHasNoLine) {
  EXPECT_EQ(SyncTimeline({"a", "b"}).LineAt(1'000'000), std::nullopt);
  EXPECT_EQ(SyncTimeline({}).LineAt(0), std::nullopt);
}

}  // namespace
}  // namespace lyrics
