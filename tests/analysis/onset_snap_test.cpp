#include "analysis/onset_snap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace analysis {
namespace {

std::vector<Onset> Plain(const std::vector<std::int64_t>& times_ms) {
  std::vector<Onset> onsets;
  onsets.reserve(times_ms.size());
  for (const std::int64_t ms : times_ms) onsets.push_back({ms, 1, 1});
  return onsets;
}

struct SnapCase {
  const char* name;
  std::int64_t time_ms;
  std::vector<std::int64_t> onsets_ms;
  std::int64_t snapped_ms;
};

class NearestOnsetTest : public ::testing::TestWithParam<SnapCase> {};

// The rule without voice weighing, in a fixed 150 ms window.
TEST_P(NearestOnsetTest, SnapsToTheNearestOnsetInTheWindow) {
  const OnsetSettings nearest{.prefer_voice = false};
  EXPECT_EQ(SnapToOnset(GetParam().time_ms, Plain(GetParam().onsets_ms), {.reach_ms = 150}, nearest),
            GetParam().snapped_ms);
}

INSTANTIATE_TEST_SUITE_P(
    Rule, NearestOnsetTest,
    ::testing::Values(SnapCase{"NoOnsets", 5000, {}, 5000},
                      SnapCase{"NoneInTheWindow", 5000, {4000, 5151, 6000}, 5000},
                      SnapCase{"EarlierOnset", 5000, {4000, 4880, 6000}, 4880},
                      SnapCase{"LaterOnset", 5000, {4000, 5090, 6000}, 5090},
                      SnapCase{"NearerOfTwo", 5000, {4900, 5040}, 5040},
                      SnapCase{"TieGoesToTheEarlier", 5000, {4900, 5100}, 4900},
                      SnapCase{"OnTheOnset", 5000, {4990, 5000, 5010}, 5000},
                      SnapCase{"WindowEdgeBeforeCounts", 5000, {4850}, 4850},
                      SnapCase{"WindowEdgeAfterCounts", 5000, {5150}, 5150},
                      SnapCase{"JustPastTheEdgeBefore", 5000, {4849}, 5000},
                      SnapCase{"JustPastTheEdgeAfter", 5000, {5151}, 5000},
                      SnapCase{"AtTheSongStart", 0, {120}, 120},
                      SnapCase{"AfterTheLastOnset", 90'000, {1000, 89'900}, 89'900}),
    [](const ::testing::TestParamInfo<SnapCase>& info) { return std::string(info.param.name); });

// A kick 30 ms from the stamp loses to the voice 50 ms away; a voice onset
// far out loses to a nearly as voice-like one close by; voicing, when it
// counts, tips two equally strong onsets; strength counts as its square root,
// so a weak start close by outweighs a loud onset farther out; nothing in
// reach, a weak onset far out, or two onsets of like weight leave the stamp;
// where the held parts dip (a drum hit) an onset weighs next to nothing,
// alone or beside a weaker start.
TEST(MostVoiceLikeOnsetTest, WeighsVoiceAgainstDistance) {
  const OnsetSettings settings{.voicing_weight = 1};
  const SnapWindow window{.reach_ms = 100, .deviation_ms = 40};
  const struct {
    const char* name;
    std::vector<Onset> onsets;
    std::int64_t snapped_ms;
  } cases[] = {
      {"voice beats a nearer drum", {{970, 0.3F, 0.2F}, {1050, 1.0F, 0.9F}}, 1050},
      {"near beats far when both are voice", {{1010, 0.8F, 0.8F}, {1090, 1.0F, 0.9F}}, 1010},
      {"voicing tips equal strengths", {{980, 1.0F, 0.1F}, {1030, 1.0F, 0.9F}}, 1030},
      {"out of reach", {{880, 1.0F, 1.0F}, {1120, 1.0F, 1.0F}}, 1000},
      {"a weak start near beats a loud onset far", {{1005, 0.25F, 1.0F}, {1070, 1.0F, 1.0F}}, 1005},
      {"a weak onset far out weighs too little", {{1070, 0.5F, 1.0F}}, 1000},
      {"two of like weight leave it unclear", {{980, 1.0F, 1.0F}, {1030, 1.0F, 1.0F}}, 1000},
      {"a lone hit leaves the stamp", {{1040, 1.0F, 1.0F, -12}}, 1000},
      {"a weaker start beats a hit", {{960, 1.0F, 1.0F, -12}, {1040, 0.5F, 1.0F}}, 1040},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SnapToOnset(1000, c.onsets, window, settings), c.snapped_ms) << c.name;
  }
}

// A steady user (small spread) gets a narrow window, half as wide again in
// song time at 0.5x, within the settings' bounds; no calibration means the
// default spread.
TEST(SnapWindowTest, ScalesWithSpreadAndSpeed) {
  const OnsetSettings settings{.window_per_spread = 2.5, .min_window_ms = 40, .max_window_ms = 150,
                               .default_spread_ms = 40};
  const struct {
    std::int64_t spread_ms;
    double speed;
    std::int64_t reach_ms;
    double deviation_ms;
  } cases[] = {{40, 1.0, 100, 40}, {40, 0.5, 50, 20}, {20, 1.0, 50, 20}, {10, 1.0, 40, 10},
               {100, 1.0, 150, 100}, {0, 1.0, 100, 40}};
  for (const auto& c : cases) {
    const SnapWindow window = WindowFor(settings, c.spread_ms, c.speed);
    EXPECT_EQ(window.reach_ms, c.reach_ms) << c.spread_ms << " ms at " << c.speed;
    EXPECT_DOUBLE_EQ(window.deviation_ms, c.deviation_ms) << c.spread_ms << " ms at " << c.speed;
  }
}

}  // namespace
}  // namespace analysis
