#include "analysis/onset_detector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace analysis {
namespace {

// 60 ms tone bursts at the given times, silence between.
std::vector<float> Bursts(const std::vector<std::int64_t>& starts_ms, std::int64_t length_ms) {
  std::vector<float> samples(static_cast<std::size_t>(length_ms * kSamplesPerMs), 0.0F);
  for (const std::int64_t start : starts_ms) {
    for (std::int64_t i = 0; i < 60 * kSamplesPerMs; ++i) {
      const auto at = static_cast<std::size_t>(start * kSamplesPerMs + i);
      samples[at] = 0.5F * static_cast<float>(std::sin(2 * 3.14159265 * 880 * static_cast<double>(i) / kSampleRate));
    }
  }
  return samples;
}

// Each burst is found once, within 10 ms of its start, however the samples
// arrive.
TEST(OnsetDetectorTest, FindsEachBurstOnceWithin10Ms) {
  const std::vector<std::int64_t> starts = {500, 1230, 1900, 3000, 3170};
  const std::vector<float> samples = Bursts(starts, 4000);
  OnsetDetector detector;
  for (std::size_t at = 0; at < samples.size(); at += 371) {
    detector.Consume(std::span(samples).subspan(at, std::min<std::size_t>(371, samples.size() - at)));
  }
  detector.Finish();
  ASSERT_EQ(detector.OnsetsMs().size(), starts.size());
  for (std::size_t i = 0; i < starts.size(); ++i) EXPECT_NEAR(detector.OnsetsMs()[i], starts[i], 10) << i;
}

TEST(OnsetDetectorTest, RefusesAnUnknownMethod) {
  EXPECT_THROW(OnsetDetector({.method = "no-such-method"}), std::invalid_argument);
}

}  // namespace
}  // namespace analysis
