/*
 * Reduces the mid signal to a low and a high per fixed run of samples, however the blocks are cut,
 * by carrying the open bucket from one Consume to the next.
 */
#include "analysis/peak_builder.h"

#include <algorithm>

namespace analysis {

void PeakBuilder::Consume(const SampleBlock& block) {
  std::span<const float> samples = block.mid;
  while (!samples.empty()) {
    // With 30 samples in the open bucket, a block of 200 is taken as 50, 80 and 70, closing two
    // buckets.
    const auto take = static_cast<std::size_t>(
        std::min<std::int64_t>(kSamplesPerBucket - in_bucket_, static_cast<std::int64_t>(samples.size())));
    const auto [low, high] = std::minmax_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(take));
    // A new bucket starts from its own samples, as min_ and max_ still hold the last bucket's
    // values.
    if (in_bucket_ == 0) {
      min_ = *low;
      max_ = *high;
    } else {
      min_ = std::min(min_, *low);
      max_ = std::max(max_, *high);
    }
    in_bucket_ += static_cast<std::int64_t>(take);
    samples = samples.subspan(take);
    if (in_bucket_ == kSamplesPerBucket) CloseBucket();
  }
}

void PeakBuilder::Finish() {
  if (in_bucket_ > 0) CloseBucket();
}

void PeakBuilder::CloseBucket() {
  peaks_.min.push_back(min_);
  peaks_.max.push_back(max_);
  in_bucket_ = 0;
}

}  // namespace analysis
