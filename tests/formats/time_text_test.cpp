/*
 * Checks the reading and writing of subtitle times, with tables of text against milliseconds for
 * the readers and samples for the writers. A closing loop feeds written times back to the readers,
 * so the two sides must agree.
 */
#include "formats/time_text.h"

#include <gtest/gtest.h>

namespace formats {
namespace {

TEST(TimeText, ReadsClockAndMetricTimesAndRefusesTheRest) {
  const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
      {"00:02:35.500", 155'500}, {"00:02:35.5", 155'500}, {"00:02:35", 155'000}, {"02:35.55", 155'550},
      {"35.123", 35'123},        {"95", 95'000},          {" 1:02.3456 ", 62'345}, {"00:00:12,300", 12'300},
      {"100:00:00.00", 360'000'000},
      // Minutes and seconds after a larger field stay below 60; empty fields and extra ones do not read.
      {"01:75.000", std::nullopt}, {"1:60", std::nullopt}, {"1::2", std::nullopt}, {"1:2:3:4", std::nullopt},
      {"1.", std::nullopt}, {"", std::nullopt}, {"-1", std::nullopt}, {"1:02.3x", std::nullopt},
      {"9999999999999999", std::nullopt},
  };
  for (const auto& [text, ms] : cases) EXPECT_EQ(ReadClockTime(text), ms) << text;
  // A unit scales a single number, as 1.5m is 90 s, and cannot follow a clock time.
  const std::pair<const char*, std::optional<std::int64_t>> ttml[] = {
      {"12.3s", 12'300}, {"90s", 90'000}, {"250ms", 250}, {"1.5m", 90'000}, {"1h", 3'600'000},
      {"02:35.55", 155'550}, {"1:2s", std::nullopt}, {"s", std::nullopt}, {"1.s", std::nullopt},
  };
  for (const auto& [text, ms] : ttml) EXPECT_EQ(ReadTtmlTime(text), ms) << text;
}

TEST(TimeText, WritesEachFormatsTimesRoundingOnlyWhereTheFormatHasHundredths) {
  EXPECT_EQ(SrtTimeText(3'723'456), "01:02:03,456");
  EXPECT_EQ(SrtTimeText(-5), "00:00:00,000");
  EXPECT_EQ(AssTimeText(3'723'456), "1:02:03.46");
  EXPECT_EQ(AssTimeText(59'995), "0:01:00.00");  // the rounding carries into the minutes
  EXPECT_EQ(TtmlTimeText(123'456), "02:03.456");
  EXPECT_EQ(TtmlTimeText(3'723'456), "01:02:03.456");
  for (const std::int64_t ms : {0, 1, 999, 59'999, 3'599'999, 3'600'000, 86'399'999}) {
    EXPECT_EQ(ReadClockTime(SrtTimeText(ms)), ms);
    EXPECT_EQ(ReadTtmlTime(TtmlTimeText(ms)), ms);
    // Hundredths lose the last digit, so 999 ms comes back as 1'000 and is compared with the
    // rounded value.
    EXPECT_EQ(ReadClockTime(AssTimeText(ms)), Centiseconds(ms) * 10);
  }
}

}  // namespace
}  // namespace formats
