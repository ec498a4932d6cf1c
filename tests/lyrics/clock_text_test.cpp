/*
 * Checks how milliseconds become minute and second text, with values around the carries, the upper
 * limit and below zero.
 */
#include "lyrics/clock_text.h"

#include <gtest/gtest.h>

namespace lyrics {
namespace {

// Cutting off rather than rounding keeps 59'999 at 00:59.99 instead of carrying into the next
// minute. Minutes run past 60 without hours.
TEST(ClockText, FractionIsTheRemainderInHundredthsTruncated) {
  const struct {
    std::int64_t ms;
    const char* text;
  } cases[] = {
      {0, "00:00.00"},         {7, "00:00.00"},         {83'045, "01:23.04"},
      {83'007, "01:23.00"},    {83'456, "01:23.45"},    {59'999, "00:59.99"},
      {60'000, "01:00.00"},    {6'000'000, "100:00.00"}, {-5, "00:00.00"},
      {kMaxClockMs + 9'000, "9999:59.99"},  // the latest time a tag holds
  };
  for (const auto& c : cases) EXPECT_EQ(ClockText(c.ms), c.text) << c.ms << " ms";
}

TEST(ClockText, MsToFractionAlwaysGivesTwoDigits) {
  EXPECT_EQ(MsToFraction(0), "00");
  // The leading zero matters: 45 ms written as .4 would read as 400 ms.
  EXPECT_EQ(MsToFraction(45), "04");
  EXPECT_EQ(MsToFraction(99), "09");
  EXPECT_EQ(MsToFraction(100), "10");
  EXPECT_EQ(MsToFraction(999), "99");
}

TEST(ClockText, MinutesSecondsAreWholeAndAtLeastTwoDigits) {
  EXPECT_EQ(MinutesSecondsText(83'456), "01:23");
  EXPECT_EQ(MinutesSecondsText(225'300), "03:45");
  EXPECT_EQ(MinutesSecondsText(6'000'000), "100:00");
  EXPECT_EQ(MinutesSecondsText(6'059'999), "100:59");
  EXPECT_EQ(MinutesSecondsText(-1), "00:00");
}

}  // namespace
}  // namespace lyrics
