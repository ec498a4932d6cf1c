#pragma once

#include <cstdint>
#include <span>

#include "analysis/audio_analysis.h"
#include "analysis/sample_consumer.h"

namespace analysis {

// Folds the mid signal at kSampleRate into PeakBuckets. A bucket appears once
// its last sample has arrived; Finish adds the last, partial one.
class PeakBuilder : public SampleConsumer {
 public:
  static constexpr std::int64_t kSamplesPerBucket = PeakBuckets::kBucketMs * kSamplesPerMs;

  void Consume(const SampleBlock& block) override;
  void Finish() override;

  const PeakBuckets& Peaks() const { return peaks_; }

 private:
  void CloseBucket();

  PeakBuckets peaks_;
  std::int64_t in_bucket_ = 0;  // samples of the open bucket so far
  float min_ = 0;
  float max_ = 0;
};

}  // namespace analysis
