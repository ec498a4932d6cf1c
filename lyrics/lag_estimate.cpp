/*
 * Turns key presses on clicks into one lag figure, and takes a lag off stamps. Pairs pass a reach
 * limit and an outlier test before the median and spread are taken, and JudgeLag reads the result.
 * The median and deviation helpers need at least one value, which EstimateLag ensures by checking
 * the count before it calls them.
 */
#include "lyrics/lag_estimate.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

namespace lyrics {
namespace {

// For an even count, the mean of the two middle values, rounded down.
std::int64_t Median(std::vector<std::int64_t> values) {
  const auto upper = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), upper, values.end());
  if (values.size() % 2 == 1) return *upper;
  // nth_element leaves nothing larger before upper, so the largest value there is the lower middle
  // one. std::midpoint rounds toward its first argument: 10 and 13 give 11.
  const std::int64_t lower = *std::max_element(values.begin(), upper);
  return std::midpoint(lower, *upper);
}

std::vector<std::int64_t> WithinReach(const std::vector<PressAndClick>& pairs) {
  std::vector<std::int64_t> lags;
  for (const PressAndClick& pair : pairs) {
    const std::int64_t lag = pair.press_ms - pair.click_ms;
    if (std::abs(lag) <= kMaxLagMs) lags.push_back(lag);
  }
  return lags;
}

// A slip (a press meant for the next click, a missed one) must not pull the
// estimate. The median absolute deviation is scaled to a standard deviation's
// size (x1.4826 for normal scatter), so 3 of them keep all but the odd slip;
// a deviation of 0 still keeps lags a few ms off.
std::vector<std::int64_t> WithoutOutliers(const std::vector<std::int64_t>& lags) {
  constexpr double kMadToDeviation = 1.4826;
  const std::int64_t median = Median(lags);
  std::vector<std::int64_t> deviations;
  for (const std::int64_t lag : lags) deviations.push_back(std::abs(lag - median));
  // Lags of 180, 190, 195, 200, 200, 205, 210, 220 and 450 have median 200 and median deviation
  // 10, so the limit is about 44.5 and only 450 goes. With a deviation of 0 the limit is about
  // 4.4: a lag 4 ms off stays, one 5 ms off goes.
  const double limit =
      3 * kMadToDeviation * static_cast<double>(std::max<std::int64_t>(Median(deviations), 1));
  std::vector<std::int64_t> kept;
  for (const std::int64_t lag : lags) {
    if (static_cast<double>(std::abs(lag - median)) <= limit) kept.push_back(lag);
  }
  return kept;
}

// Divides by the count itself, so values must not be empty.
std::int64_t StandardDeviation(const std::vector<std::int64_t>& values) {
  double mean = 0;
  for (const std::int64_t value : values) mean += static_cast<double>(value);
  mean /= static_cast<double>(values.size());
  double squares = 0;
  for (const std::int64_t value : values) squares += std::pow(static_cast<double>(value) - mean, 2);
  return std::llround(std::sqrt(squares / static_cast<double>(values.size())));
}

}  // namespace

std::vector<PressAndClick> PairPressesWithClicks(const std::vector<std::int64_t>& click_ms,
                                                 const std::vector<std::int64_t>& press_ms) {
  std::vector<PressAndClick> pairs;
  if (click_ms.empty()) return pairs;
  for (const std::int64_t press : press_ms) {
    // Two presses may take the same click, and a tie goes to the click listed first.
    const auto nearest = std::min_element(click_ms.begin(), click_ms.end(), [&](auto a, auto b) {
      return std::abs(press - a) < std::abs(press - b);
    });
    if (std::abs(press - *nearest) <= kMaxLagMs) pairs.push_back({press, *nearest});
  }
  return pairs;
}

LagEstimate EstimateLag(const std::vector<PressAndClick>& pairs) {
  std::vector<std::int64_t> lags = WithinReach(pairs);
  if (static_cast<int>(lags.size()) >= kLeastUsablePresses) lags = WithoutOutliers(lags);
  LagEstimate estimate;
  estimate.usable_presses = static_cast<int>(lags.size());
  // Checked again because dropping outliers may have brought the count below the minimum;
  // usable_presses is reported even then.
  if (estimate.usable_presses < kLeastUsablePresses) return estimate;
  estimate.lag_ms = Median(lags);
  estimate.spread_ms = StandardDeviation(lags);
  return estimate;
}

LagVerdict JudgeLag(const LagEstimate& estimate) {
  // Must come first, as the next test reads the value of lag_ms.
  if (!estimate.lag_ms) return LagVerdict::kTooFewPresses;
  if (*estimate.lag_ms < 0) return LagVerdict::kEarly;
  if (estimate.spread_ms > kMaxSpreadMs) return LagVerdict::kScattered;
  return LagVerdict::kUsable;
}

std::int64_t CompensatedStampMs(std::int64_t press_position_ms, std::int64_t lag_ms, double speed) {
  // The clamp comes before the scaling, so at 2x speed a lag of 500 ms takes off 1000 ms of song.
  const double lag_in_song = static_cast<double>(std::clamp<std::int64_t>(lag_ms, 0, kMaxLagMs)) * speed;
  return std::max<std::int64_t>(0, press_position_ms - std::llround(lag_in_song));
}

}  // namespace lyrics
