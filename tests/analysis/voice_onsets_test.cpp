#include "analysis/voice_onsets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "analysis/spectral_frames.h"

namespace analysis {
namespace {

using Samples = std::vector<float>;

std::size_t At(std::int64_t ms) { return static_cast<std::size_t>(ms * kSamplesPerMs); }

// A voice-like tone: a 200 Hz fundamental and its first harmonics.
double Vowel(std::size_t i) {
  double value = 0;
  for (int harmonic = 1; harmonic <= 6; ++harmonic) {
    value += std::sin(2 * std::numbers::pi * 200 * harmonic * static_cast<double>(i) / kSampleRate) / harmonic;
  }
  return 0.3 * value;
}

void AddVowel(Samples& samples, std::int64_t start_ms, std::int64_t length_ms, double level = 1) {
  for (std::size_t i = 0; i < At(length_ms); ++i) samples[At(start_ms) + i] += static_cast<float>(level * Vowel(i));
}

// A hi-hat: noise falling away over 8 ms.
void AddHit(Samples& samples, std::int64_t at_ms, double level) {
  std::uint32_t state = static_cast<std::uint32_t>(at_ms);
  for (std::size_t i = 0; i < At(40); ++i) {
    state = state * 1664525U + 1013904223U;
    const double noise = static_cast<double>(state >> 8) / static_cast<double>(1U << 23) - 1;
    samples[At(at_ms) + i] += static_cast<float>(level * std::exp(-static_cast<double>(i) / static_cast<double>(At(8))) * noise);
  }
}

std::vector<std::int64_t> Times(const std::vector<Onset>& onsets) {
  std::vector<std::int64_t> times;
  times.reserve(onsets.size());
  for (const Onset& onset : onsets) times.push_back(onset.ms);
  return times;
}

// Feeds mid (and side) in blocks of `block` samples.
std::vector<Onset> Detect(const Samples& mid, const Samples& side = {}, std::size_t block = 371,
                          const OnsetSettings& settings = {}) {
  VoiceOnsetDetector detector(settings);
  SpectralFrames frames({&detector});
  for (std::size_t at = 0; at < mid.size(); at += block) {
    const std::size_t take = std::min(block, mid.size() - at);
    frames.Consume({std::span(mid).subspan(at, take), side.empty() ? std::span<const float>() : std::span(side).subspan(at, take)});
  }
  frames.Finish();
  return detector.Onsets();
}

// Each vowel is found once, within 10 ms of its start, however the decoder
// cuts its blocks.
TEST(VoiceOnsetsTest, FindsEachVowelOnceWithin10Ms) {
  const std::vector<std::int64_t> starts = {500, 1230, 1900, 3000, 3400};
  Samples samples(At(4000), 0.0F);
  for (const std::int64_t start : starts) AddVowel(samples, start, 250);
  for (const std::size_t block : {std::size_t{1}, std::size_t{371}, samples.size()}) {
    SCOPED_TRACE(block);
    const std::vector<std::int64_t> found = Times(Detect(samples, {}, block));
    ASSERT_EQ(found.size(), starts.size()) << ::testing::PrintToString(found);
    for (std::size_t i = 0; i < starts.size(); ++i) EXPECT_NEAR(found[i], starts[i], 10) << i;
  }
}

// A sung word's strongest rise is its vowel, but it starts where its soft
// lead-in does (a nasal 15 dB down): the onset is there, not 70 ms late.
TEST(VoiceOnsetsTest, WordStartsAtItsLeadInNotItsVowel) {
  Samples samples(At(2000), 0.0F);
  AddVowel(samples, 1000, 70, 0.18);
  AddVowel(samples, 1070, 300);
  const std::vector<std::int64_t> found = Times(Detect(samples));
  ASSERT_FALSE(found.empty());
  EXPECT_NEAR(found.front(), 1000, 12) << ::testing::PrintToString(found);
}

// Short noise bursts (a hi-hat) are drum hits, not the voice: the harmonic
// part has no rise there, nor does a sound that does not hold. Without
// either they are onsets.
TEST(VoiceOnsetsTest, DrumHitsAreNoVoiceOnsets) {
  Samples samples(At(4000), 0.0F);
  for (std::int64_t hit = 500; hit < 3500; hit += 500) AddHit(samples, hit, 0.5);
  EXPECT_TRUE(Detect(samples).empty()) << ::testing::PrintToString(Times(Detect(samples)));
  EXPECT_GE(Detect(samples, {}, 371, {.harmonic_only = false, .sustain_frames = 0}).size(), 5U);
}

// A vowel over a held tone, a drum hit 56 ms before it. The hit lifted the
// time median early and put the word's start 25 ms early; only what holds
// counts now, and the onset is at the word.
TEST(VoiceOnsetsTest, HitJustBeforeAWordDoesNotMoveItsStart) {
  Samples samples(At(3000), 0.0F);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<float>(0.03 * std::sin(2 * std::numbers::pi * 330 * static_cast<double>(i) / kSampleRate));
  }
  AddHit(samples, 1444, 0.1);
  AddVowel(samples, 1500, 300, 0.3);
  const auto nearest = [&samples](const OnsetSettings& settings) {
    const std::vector<std::int64_t> found = Times(Detect(samples, {}, 371, settings));
    return *std::min_element(found.begin(), found.end(), [](std::int64_t l, std::int64_t r) {
      return std::abs(l - 1500) < std::abs(r - 1500);
    });
  };
  EXPECT_NEAR(nearest({}), 1500, 8);
  EXPECT_LT(nearest({.sustain_frames = 0}), 1485);
}

// A snare-like hit (noise falling away over 60 ms, long enough to hold) and
// a vowel, each over held chords: both are onsets, but only at the hit do
// the chords' levels dip, their harmonic part masked by its noise.
TEST(VoiceOnsetsTest, HeldPartsDipAtAHitNotAtAVowel) {
  Samples samples(At(3000), 0.0F);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    double chord = 0;
    for (const double f : {261.63, 523.25, 1046.5, 3135.96}) {
      chord += std::sin(2 * std::numbers::pi * f * static_cast<double>(i) / kSampleRate);
    }
    samples[i] = static_cast<float>(0.01 * chord);
  }
  std::uint32_t state = 7;
  for (std::size_t i = 0; i < At(250); ++i) {
    state = state * 1664525U + 1013904223U;
    const double noise = static_cast<double>(state >> 8) / static_cast<double>(1U << 23) - 1;
    samples[At(1000) + i] += static_cast<float>(0.3 * std::exp(-static_cast<double>(i) / static_cast<double>(At(60))) * noise);
  }
  AddVowel(samples, 2000, 300, 0.5);
  const std::vector<Onset> found = Detect(samples);
  const auto near = [&found](std::int64_t ms) {
    return std::find_if(found.begin(), found.end(), [ms](const Onset& onset) { return std::abs(onset.ms - ms) < 30; });
  };
  ASSERT_NE(near(1000), found.end()) << ::testing::PrintToString(Times(found));
  ASSERT_NE(near(2000), found.end()) << ::testing::PrintToString(Times(found));
  EXPECT_LT(near(1000)->dip_db, -6);
  EXPECT_GT(near(2000)->dip_db, -4);
}

// Mid less side: a vowel panned hard left (in mid and side alike) is no
// onset of the centre; the same vowel in the middle is.
TEST(VoiceOnsetsTest, HearsTheCentreOfTheStereoImage) {
  Samples left(At(3000), 0.0F);
  AddVowel(left, 500, 300);
  Samples centre(At(3000), 0.0F);
  AddVowel(centre, 1500, 300);
  Samples mid(left.size());
  Samples side(left.size());
  for (std::size_t i = 0; i < mid.size(); ++i) {
    mid[i] = left[i] / 2 + centre[i];
    side[i] = left[i] / 2;
  }
  const std::vector<std::int64_t> found = Times(Detect(mid, side));
  ASSERT_EQ(found.size(), 1U) << ::testing::PrintToString(found);
  EXPECT_NEAR(found.front(), 1500, 10);
  EXPECT_EQ(Detect(mid, side, 371, {.side_weight = 0}).size(), 2U);
}

// Sines held for 10 s, from t = 0, optionally with a little noise as a
// decoder leaves it.
Samples Held(const std::vector<double>& frequencies, float noise) {
  Samples samples(static_cast<std::size_t>(10 * kSampleRate));
  std::uint32_t state = 1;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    double value = 0;
    for (const double f : frequencies) value += std::sin(2 * std::numbers::pi * f * static_cast<double>(i) / kSampleRate);
    state = state * 1664525U + 1013904223U;
    const float dither = noise * (static_cast<float>(state >> 8) / static_cast<float>(1U << 24) - 0.5F);
    samples[i] = 0.8F * static_cast<float>(value / static_cast<double>(frequencies.size())) + dither;
  }
  return samples;
}

// A held sound has no onset but its start: the ripple of a constant spectrum
// from frame to frame must not pass for one, or a stamp in a sustained note
// would snap to it.
TEST(VoiceOnsetsTest, HeldSoundHasNoOnsetButItsStart) {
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
    const std::vector<std::int64_t> found = Times(Detect(Held(sound.frequencies, sound.noise)));
    EXPECT_LE(found.size(), 1U) << ::testing::PrintToString(found);
    if (!found.empty()) {
      EXPECT_LT(found.front(), 50);
    }
  }
}

}  // namespace
}  // namespace analysis
