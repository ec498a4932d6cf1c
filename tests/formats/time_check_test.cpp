/*
 * Runs CheckTimes on small sheets and compares the full list of problems, so an extra or reordered
 * finding fails just like a missing one. Each table entry becomes a test of its own, and all of
 * them share a song length of 60'000 ms. A separate test gives no song length.
 */
#include "formats/time_check.h"

#include <gtest/gtest.h>

namespace formats {
namespace {

using Kind = TimeProblem::Kind;

struct CheckCase {
  // Becomes part of the GoogleTest name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  lyrics::SheetLines lines;
  // Each problem gives its kind, the sheet line counted from zero with headers and blanks
  // included, and the time at fault in milliseconds, which is 0 for an untimed line.
  std::vector<TimeProblem> problems;
};

class TimeCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(TimeCheck, FindsTheProblemsOnTheirLines) {
  EXPECT_EQ(CheckTimes(GetParam().lines, 60'000), GetParam().problems);
}

// An end tag may pass the next line's start but not the song's end: 00:06.50 over a start at
// 00:06.00 is accepted, while 01:00.50 is reported as 60'500.
const CheckCase kCases[] = {
    {"clean_sheet_with_header_translation_and_end",
     {"[ti:歌]", "", "[00:01.00]<00:01.00>我<00:01.50>们<00:02.00>", "[00:01.00]We", "[00:02.00]", "[00:03.00]b"},
     {}},
    {"out_of_order", {"[00:05.00]a", "[00:03.00]b", "[00:06.00]c"}, {{Kind::kOutOfOrder, 1, 3'000}}},
    {"same_time_twice",
     {"[00:05.00]<00:05.00>a<00:06.00>", "[00:05.00]<00:05.00>b<00:06.00>"},
     {{Kind::kSameTime, 1, 5'000}}},
    {"a_second_romanization_at_one_time_is_a_line_of_its_own",
     {"[00:05.00]君", "[00:05.00]你", "[00:05.00]kimi", "[00:05.00]d"},
     {{Kind::kSameTime, 3, 5'000}}},
    {"an_end_at_the_line_start", {"[00:05.00]a", "[00:05.00]"}, {{Kind::kSameTime, 1, 5'000}}},
    {"a_repeated_tag", {"[00:05.00][00:05.00]a"}, {{Kind::kSameTime, 0, 5'000}}},
    {"below_zero", {"[-00:01.00]a", "[00:02.00]b"}, {{Kind::kBelowZero, 0, -1'000}}},
    {"past_the_song", {"[00:59.00]a", "[01:01.00]b"}, {{Kind::kPastSongEnd, 1, 61'000}}},
    {"a_word_past_the_song",
     {"[00:59.00]<00:59.00>a<01:00.50>"},
     {{Kind::kPastSongEnd, 0, 60'500}}},
    {"a_word_before_its_line", {"[00:05.00]<00:04.00>a<00:06.00>"}, {{Kind::kWordOutsideLine, 0, 4'000}}},
    {"a_word_after_the_next_line_started",
     {"[00:05.00]<00:05.00>a<00:07.00>b<00:08.00>", "[00:06.00]c"},
     {{Kind::kWordOutsideLine, 0, 7'000}}},
    {"an_end_tag_may_run_past_the_next_start",
     {"[00:05.00]<00:05.00>a<00:06.50>", "[00:06.00]c"},
     {}},
    {"words_out_of_order",
     {"[00:05.00]<00:05.00>a<00:06.00>b<00:05.50>c<00:07.00>"},
     {{Kind::kWordsOutOfOrder, 0, 5'500}}},
    {"untimed_between_timed",
     {"untimed before is fine", "[00:01.00]a", "untimed", "", "[ar:tag]", "[00:02.00]b", "untimed after is fine"},
     {{Kind::kUntimedBetween, 2, 0}}},
    {"several_kinds_on_one_line",
     {"[00:05.00]a", "[00:03.00]<00:02.00>b<01:05.00>"},
     {{Kind::kOutOfOrder, 1, 3'000}, {Kind::kWordOutsideLine, 1, 2'000}, {Kind::kPastSongEnd, 1, 65'000}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, TimeCheck, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

TEST(TimeCheckWithoutSong, NothingIsPastAnUnknownEnd) {
  EXPECT_TRUE(CheckTimes({"[99:00.00]<99:00.00>a<99:01.00>"}, std::nullopt).empty());
}

}  // namespace
}  // namespace formats
