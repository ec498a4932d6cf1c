/*
 * Checks both directions between LRC text and timed entries: TimedLinesOf sorts and strips tags,
 * and LrcTextOf writes them back.
 */
#include "tags/timed_lyrics.h"

#include <gtest/gtest.h>

namespace tags {
namespace {

TEST(TimedLyrics, EveryLineTagIsAnEntryInTimeOrderWithoutAnyTimeTags) {
  const std::string lrc =
      "[ti:歌]\r\n"
      "[00:30.00][01:30.00]副歌\r\n"
      "plain words\r\n"
      "[00:10.50]<00:10.50>我<00:11.00>们<00:11.40>\r\n"
      "[00:30.00]same time, later line\r\n"
      "[00:05.5]short tag\n"
      "[00:40.00]\r\n";
  // The line with two tags appears twice, equal times keep their order in the text, and untagged
  // lines are dropped. One decimal means tenths: 05.5 is 5,500 ms.
  const std::vector<TimedLine> expected = {
      {5'500, "short tag"},   {10'500, "我们"}, {30'000, "副歌"},
      {30'000, "same time, later line"}, {40'000, ""}, {90'000, "副歌"}};
  EXPECT_EQ(TimedLinesOf(lrc), expected);
}

TEST(TimedLyrics, EntriesWrittenAsLrcReadBackAlike) {
  const std::vector<TimedLine> lines = {{0, "起"}, {61'005, "一分"}, {6'000'000, "百分钟"}};
  // 61,005 ms rounds up to 01.01, and minutes may pass 99.
  EXPECT_EQ(LrcTextOf(lines), "[00:00.00]起\r\n[01:01.01]一分\r\n[100:00.00]百分钟\r\n");
  std::vector<TimedLine> read = TimedLinesOf(LrcTextOf(lines));
  read[1].ms = 61'005;  // the LRC text keeps hundredths
  EXPECT_EQ(read, lines);
}

}  // namespace
}  // namespace tags
