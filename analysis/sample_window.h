#pragma once

#include <cstdint>
#include <limits>
#include <span>

#include "analysis/sample_consumer.h"

namespace analysis {

// Hands consumer only a window of the decoded stream, mid and side alike:
// the first `skip` samples are dropped (what the decoder makes before the song starts), and
// at most a limit of samples after them is passed on (the song's stated
// length, or the most a song is analysed for).
class SampleWindow : public SampleConsumer {
 public:
  static constexpr std::int64_t kNoLimit = std::numeric_limits<std::int64_t>::max();

  SampleWindow(SampleConsumer& consumer, std::int64_t skip) : consumer_(consumer), skip_(skip) {}

  // May be lowered or raised while samples flow; samples already passed on stay.
  void SetLimit(std::int64_t limit) { limit_ = limit; }
  // The limit is reached: nothing more will be passed on.
  bool Full() const { return passed_ >= limit_; }
  std::int64_t Passed() const { return passed_; }

  void Consume(const SampleBlock& block) override;
  void Finish() override { consumer_.Finish(); }

 private:
  SampleConsumer& consumer_;
  std::int64_t skip_;
  std::int64_t limit_ = kNoLimit;
  std::int64_t passed_ = 0;
};

}  // namespace analysis
