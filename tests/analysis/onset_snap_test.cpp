#include "analysis/onset_snap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace analysis {
namespace {

struct SnapCase {
  const char* name;
  std::int64_t time_ms;
  std::vector<std::int64_t> onsets_ms;
  std::int64_t snapped_ms;
};

class SnapToOnsetTest : public ::testing::TestWithParam<SnapCase> {};

TEST_P(SnapToOnsetTest, SnapsToTheNearestOnsetInTheWindow) {
  EXPECT_EQ(SnapToOnset(GetParam().time_ms, GetParam().onsets_ms), GetParam().snapped_ms);
}

INSTANTIATE_TEST_SUITE_P(
    Rule, SnapToOnsetTest,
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

}  // namespace
}  // namespace analysis
