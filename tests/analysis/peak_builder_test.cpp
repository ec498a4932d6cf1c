#include "analysis/peak_builder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace analysis {
namespace {

constexpr std::size_t kBucket = PeakBuilder::kSamplesPerBucket;

// A ramp: sample i is i / 1000, so each bucket's min and max are its first and
// last sample whatever the block sizes.
std::vector<float> Ramp(std::size_t count) {
  std::vector<float> samples(count);
  for (std::size_t i = 0; i < count; ++i) samples[i] = static_cast<float>(i) / 1000.0F;
  return samples;
}

struct Blocks {
  const char* name;
  std::size_t total;
  std::size_t block;  // the last block may be shorter
};

class PeakBuilderBlocksTest : public ::testing::TestWithParam<Blocks> {};

// Buckets come out the same however the decoder cuts its blocks, and a short
// last bucket is kept, not lost or padded.
TEST_P(PeakBuilderBlocksTest, BucketsDoNotDependOnBlockSizes) {
  const std::vector<float> samples = Ramp(GetParam().total);
  PeakBuilder builder;
  for (std::size_t at = 0; at < samples.size(); at += GetParam().block) {
    builder.Consume({std::span(samples).subspan(at, std::min(GetParam().block, samples.size() - at))});
  }
  builder.Finish();
  const PeakBuckets& peaks = builder.Peaks();
  ASSERT_EQ(peaks.size(), (samples.size() + kBucket - 1) / kBucket);
  for (std::size_t i = 0; i < peaks.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(peaks.min[i], samples[i * kBucket]);
    EXPECT_EQ(peaks.max[i], samples[std::min(samples.size(), (i + 1) * kBucket) - 1]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, PeakBuilderBlocksTest,
    ::testing::Values(Blocks{"OneSampleAtATime", 3 * kBucket + 7, 1},
                      Blocks{"BlocksAcrossBucketEdges", 10 * kBucket + 1, 37},
                      Blocks{"ExactlyOneBucketPerBlock", 4 * kBucket, kBucket},
                      Blocks{"OneBlockOfManyBuckets", 5 * kBucket + kBucket / 2, 100 * kBucket},
                      Blocks{"LessThanABucket", kBucket - 1, 13}),
    [](const ::testing::TestParamInfo<Blocks>& info) { return std::string(info.param.name); });

TEST(PeakBuilderTest, MinAndMaxOfASignFlippingBucket) {
  std::vector<float> samples(kBucket, 0.0F);
  samples[3] = -0.75F;
  samples[kBucket - 1] = 0.5F;
  PeakBuilder builder;
  builder.Consume({samples});
  ASSERT_EQ(builder.Peaks().size(), 1U);  // complete without Finish
  EXPECT_EQ(builder.Peaks().min[0], -0.75F);
  EXPECT_EQ(builder.Peaks().max[0], 0.5F);
  builder.Finish();
  EXPECT_EQ(builder.Peaks().size(), 1U);  // no empty bucket added
}

}  // namespace
}  // namespace analysis
