#include "lyrics/time_tag.h"

#include <gtest/gtest.h>

#include "lyrics/clock_text.h"

namespace lyrics {
namespace {

TEST(TimeTag, ReadsEveryAllowedForm) {
  const struct {
    const char* line;
    std::size_t length;
    std::int64_t ms;
  } cases[] = {
      {"[1:02]a", 6, 62'000},
      {"[01:02.3]a", 9, 62'300},
      {"[01:02.34]a", 10, 62'340},
      {"[01:02.345]a", 11, 62'345},
      {"[100:00.00]", 11, 6'000'000},
      {"[00:00.00][00:09.00]", 10, 0},
      // What other tools write and players read: one-digit seconds.
      {"[0:1.730]a", 9, 1'730},
      {"[00:01.5]", 9, 1'500},
      {"[01:2]", 6, 62'000},
      // Seconds of 60 and more count on, as ffmpeg and several players read them.
      {"[00:64.00]a", 10, 64'000},
      {"[02:83.37]", 10, 203'370},
      {"[01:60]", 7, 120'000},
      // The latest time: a tag beyond it is refused (see below).
      {"[9999:59.99]", 12, 599'999'990},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(LeadingTimeTagLength(c.line), c.length);
    EXPECT_EQ(LeadingTimeTagMs(c.line), c.ms);
  }
}

TEST(TimeTag, RefusesWhatIsNotATimeAtTheFront) {
  for (const char* line : {"", "words", " [00:01.00]", "[ti:Song]", "[:01.00]", "[01:]",
                           "[01:02.]", "[01:02.3456]", "[01:02.34", "[01:02,34]",
                           "[Label1]", "a]b", "[-1:02]", "[01:123]", "[01:6.5.]"}) {
    SCOPED_TRACE(line);
    EXPECT_EQ(LeadingTimeTagLength(line), 0u);
    EXPECT_EQ(LeadingTimeTagMs(line), std::nullopt);
  }
}

// The fuzz finding "[8222222222:1]" read as a capped time that was then written
// and read back as another. Reader and writer now share one range: a tag beyond
// it is no time and stays as it is; a time written beyond it stops at its end.
TEST(TimeTag, ReaderAndWriterShareOneRange) {
  for (const char* line : {"[8222222222:1]", "[10000:00.00]", "[9999:59.991]", "[9999:99.00]",
                           "[99999999999999999999999:00]", "<10000:00>"}) {
    SCOPED_TRACE(line);
    EXPECT_FALSE(ReadLeadingTimeTag(line, line[0] == '<' ? kAngleBrackets : TagBrackets{}));
    EXPECT_TRUE(HasTimeBeyondRange(std::string("words ") + line));
  }
  for (const char* line : {"[9999:59.99]", "<9999:59.99>", "[ti:10000:00]", "[10000]", "a"}) {
    EXPECT_FALSE(HasTimeBeyondRange(line)) << line;
  }
  EXPECT_EQ(TimeTagText(kMaxClockMs + 4), "[9999:59.99]");
  EXPECT_EQ(TimeTagText(std::int64_t{1} << 62), "[9999:59.99]");
  EXPECT_EQ(LeadingTimeTagMs(TimeTagText(std::int64_t{1} << 62)), kMaxClockMs);
}

TEST(TimeTag, StampingPutsTheNewerTagFirst) {
  EXPECT_EQ(StampedLine("[01:23.45]words", "01:30.10"), "[01:30.10][01:23.45]words");
  EXPECT_EQ(StampedLine("", "00:00.00"), "[00:00.00]");
}

TEST(TimeTag, WrittenTagsRoundToTheNearestHundredth) {
  const struct {
    std::int64_t ms;
    const char* text;
  } cases[] = {
      {0, "[00:00.00]"},        {1'004, "[00:01.00]"},      {1'005, "[00:01.01]"},
      {59'995, "[01:00.00]"},   {-3, "[00:00.00]"},         {6'000'000, "[100:00.00]"},
  };
  for (const auto& c : cases) EXPECT_EQ(TimeTagText(c.ms), c.text) << c.ms;
}

TEST(TimeTag, RestampReplacesOnlyTheNewestTag) {
  EXPECT_EQ(RestampedLine("[01:23.45][00:10.00]words", "01:20.00"), "[01:20.00][00:10.00]words");
  EXPECT_EQ(RestampedLine("[0:1.730]words", "00:01.50"), "[00:01.50]words");
  EXPECT_EQ(RestampedLine("words [00:01.00]", "00:02.00"), "[00:02.00]words [00:01.00]");
  EXPECT_EQ(RestampedLine("", "00:02.00"), "[00:02.00]");
}

TEST(TimeTag, RemovalTakesOnlyTimeTagsFromTheFront) {
  const struct {
    const char* line;
    const char* without_first;
    const char* without_all;
  } cases[] = {
      {"[00:12.50][00:10.00]Hello", "[00:10.00]Hello", "Hello"},
      {"[00:01.00]x]y", "x]y", "x]y"},
      {"a]b", "a]b", "a]b"},
      {"[ti:Song]", "[ti:Song]", "[ti:Song]"},
      {"[00:01.00][ar:x][00:02.00]y", "[ar:x][00:02.00]y", "[ar:x][00:02.00]y"},
      {"words [00:01.00]", "words [00:01.00]", "words [00:01.00]"},
      {"[00:01.00]", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(WithoutFirstTimeTag(c.line), c.without_first);
    EXPECT_EQ(WithoutLeadingTimeTags(c.line), c.without_all);
  }
}

}  // namespace
}  // namespace lyrics
