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

// Sines held for 10 s, from t = 0, optionally with a little noise as a
// decoder leaves it.
std::vector<float> Held(const std::vector<double>& frequencies, float noise) {
  std::vector<float> samples(static_cast<std::size_t>(10 * kSampleRate));
  std::uint32_t state = 1;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    double value = 0;
    for (const double f : frequencies) value += std::sin(2 * 3.14159265 * f * static_cast<double>(i) / kSampleRate);
    state = state * 1664525U + 1013904223U;
    const float dither = noise * (static_cast<float>(state >> 8) / static_cast<float>(1U << 24) - 0.5F);
    samples[i] = 0.8F * static_cast<float>(value / static_cast<double>(frequencies.size())) + dither;
  }
  return samples;
}

// A held tone has no onset but its start: the ripple of a constant spectrum
// from hop to hop must not pass for one, or a stamp in a sustained note would
// snap to it.
TEST(OnsetDetectorTest, HeldSoundHasNoOnsetButItsStart) {
  const struct {
    const char* name;
    std::vector<double> frequencies;
    float noise;
  } sounds[] = {{"sine 440 Hz", {440}, 0},
                {"sine 440 Hz with noise", {440}, 1e-3F},
                {"triad", {261.63, 329.63, 392}, 0},
                {"triad with noise", {261.63, 329.63, 392}, 1e-3F}};
  for (const auto& sound : sounds) {
    SCOPED_TRACE(sound.name);
    OnsetDetector detector;
    detector.Consume(Held(sound.frequencies, sound.noise));
    detector.Finish();
    const std::vector<std::int64_t>& onsets = detector.OnsetsMs();
    EXPECT_LE(onsets.size(), 1U) << ::testing::PrintToString(onsets);
    if (!onsets.empty()) {
      EXPECT_LT(onsets.front(), 50);
    }
  }
}

TEST(OnsetDetectorTest, RefusesAnUnknownMethod) {
  EXPECT_THROW(OnsetDetector({.method = "no-such-method"}), std::invalid_argument);
}

}  // namespace
}  // namespace analysis
