/*
 * Checks the path from key presses to a corrected time stamp: presses are paired with clicks, the
 * pairs give a lag with its spread and count, the lag is judged, and a stamp is moved back by it.
 * Each stage is tested on its own with literal input, so a failure points at one stage. Times are
 * in milliseconds, and a positive lag means the press came after the click.
 */
#include "lyrics/lag_estimate.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace lyrics {
namespace {

// Clicks a second apart from 1 s, each pressed lag_ms[i] after.
std::vector<PressAndClick> Presses(const std::vector<std::int64_t>& lags_ms) {
  // The pairs are made directly, not by PairPressesWithClicks, so lags such as 501 and -700 stay
  // with their own click and reach EstimateLag.
  std::vector<PressAndClick> pairs;
  std::int64_t click_ms = 1000;
  for (const std::int64_t lag : lags_ms) {
    pairs.push_back({click_ms + lag, click_ms});
    click_ms += 1000;
  }
  return pairs;
}

struct LagCase {
  const char* name;
  std::vector<std::int64_t> lags_ms;
  std::optional<std::int64_t> lag_ms;
  int usable_presses;
};

// Eight usable presses are enough for a lag and seven are not, counted after outliers are gone:
// the last nullopt row with presses starts with ten and loses 450, 480 and -100. Even counts
// average the middle two, (210 + 220) / 2 = 215.
const LagCase kLagCases[] = {
    {"steady", {200, 200, 200, 200, 200, 200, 200, 200}, 200, 8},
    {"odd count", {180, 190, 200, 210, 220, 230, 240, 250, 260}, 220, 9},
    {"even count takes the middle two", {180, 190, 200, 210, 220, 230, 240, 250}, 215, 8},
    {"a slip and a distraction dropped",
     {195, 205, 190, 210, 200, 198, 202, 207, 193, 480, -300}, 200, 9},
    {"presses past 500 ms ignored", {200, 210, 190, 205, 195, 200, 215, 185, 501, -700}, 200, 8},
    {"too few presses", {200, 210, 190, 205, 195, 200, 215}, std::nullopt, 7},
    {"too few once outliers go", {200, 201, 199, 200, 200, 200, 201, 450, 480, -100},
     std::nullopt, 7},
    {"all presses early", {-120, -110, -130, -125, -115, -120, -118, -122}, -120, 8},
    {"none", {}, std::nullopt, 0},
};

TEST(LagEstimateTest, MedianOfTheUsablePresses) {
  for (const LagCase& lag_case : kLagCases) {
    SCOPED_TRACE(lag_case.name);
    const LagEstimate estimate = EstimateLag(Presses(lag_case.lags_ms));
    EXPECT_EQ(estimate.lag_ms, lag_case.lag_ms);
    EXPECT_EQ(estimate.usable_presses, lag_case.usable_presses);
  }
}

TEST(LagEstimateTest, SpreadIsTheDeviationOfTheKeptPresses) {
  EXPECT_EQ(EstimateLag(Presses({200, 200, 200, 200, 200, 200, 200, 200})).spread_ms, 0);
  // 150 and 250 alternating: deviation 50; the outlier does not widen it.
  EXPECT_EQ(EstimateLag(Presses({150, 250, 150, 250, 150, 250, 150, 250, -400})).spread_ms, 50);
  // One press is too few for a lag, yet its spread is still defined as 0.
  EXPECT_EQ(EstimateLag(Presses({200})).spread_ms, 0);
}

// Presses that answer no click: early ones, or ones scattered as the issue's
// sixteen unrelated presses were (-63 ms, spread 262 ms).
TEST(LagEstimateTest, OnlyAPersonAnsweringTheClicksGivesAUsableLag) {
  struct VerdictCase {
    const char* name;
    std::vector<std::int64_t> lags_ms;
    LagVerdict verdict;
  };
  // The early row is steady and has enough presses, so its negative lag decides. The unrelated
  // presses all lie within 500 ms and are numerous enough, so their spread decides; the human row,
  // deviating by a little over 40 ms, still passes.
  const VerdictCase cases[] = {
      {"steady", {190, 200, 210, 195, 205, 200, 185, 215}, LagVerdict::kUsable},
      {"a human spread", {140, 260, 170, 230, 200, 150, 250, 200}, LagVerdict::kUsable},
      {"too few", {200, 200, 200}, LagVerdict::kTooFewPresses},
      {"early", {-120, -110, -130, -125, -115, -120, -118, -122}, LagVerdict::kEarly},
      {"unrelated presses", {-400, 350, -250, 120, 460, -60, 300, -480, 40, 220, -330, 410},
       LagVerdict::kScattered},
  };
  for (const VerdictCase& verdict_case : cases) {
    SCOPED_TRACE(verdict_case.name);
    EXPECT_EQ(JudgeLag(EstimateLag(Presses(verdict_case.lags_ms))), verdict_case.verdict);
  }
}

TEST(LagEstimateTest, PressesPairWithTheNearestClick) {
  // The press at 2600 is 900 ms from both neighbours, and 4001 is 501 ms after the last click,
  // just past the reach. Pairs come back in press order.
  const std::vector<std::int64_t> clicks = {1000, 1700, 3500};
  const std::vector<PressAndClick> pairs = PairPressesWithClicks(clicks, {1180, 1890, 2600, 3400, 4001});
  // Stops the test on a wrong count, since the lines below index the pairs.
  ASSERT_EQ(pairs.size(), 3U);
  EXPECT_EQ(pairs[0].click_ms, 1000);
  EXPECT_EQ(pairs[1].click_ms, 1700);  // nearer 1700 than 3500
  EXPECT_EQ(pairs[2].click_ms, 3500);  // early: -100; 2600 and 4001 reach no click
  EXPECT_TRUE(PairPressesWithClicks({}, {1000}).empty());
}

struct StampCase {
  std::int64_t press_ms;
  std::int64_t lag_ms;
  double speed;
  std::int64_t stamp_ms;
};

TEST(LagEstimateTest, CompensatedStampScalesTheLagByTheSpeed) {
  // The stamp is the press minus lag times speed: 10'000 - 200 x 0.5 = 9'900. The other rows show
  // the bounds: a result below zero becomes 0, a lag of 900 counts as 500, a negative lag moves
  // nothing, and 185 x 0.55 = 101.75 gives 9'898 in whole milliseconds.
  const StampCase cases[] = {
      {10'000, 200, 1.0, 9'800}, {10'000, 200, 0.5, 9'900}, {10'000, 200, 0.25, 9'950},
      {10'000, 200, 2.0, 9'600}, {10'000, 0, 0.5, 10'000},  {150, 200, 1.0, 0},
      {0, 180, 1.0, 0},          {10'000, 900, 1.0, 9'500}, {10'000, -50, 1.0, 10'000},
      {10'000, 185, 0.55, 9'898},
  };
  for (const StampCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.press_ms << " - " << c.lag_ms << " x " << c.speed);
    EXPECT_EQ(CompensatedStampMs(c.press_ms, c.lag_ms, c.speed), c.stamp_ms);
  }
}

}  // namespace
}  // namespace lyrics
