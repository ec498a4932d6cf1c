#pragma once

#include <span>

namespace analysis {

// The rate every consumer receives: 16 samples a millisecond make a 5 ms
// bucket exactly 80 samples, and 8 kHz of bandwidth holds the voice band the
// onset detector listens to while costing a third of 48 kHz to process.
inline constexpr int kSampleRate = 16000;
inline constexpr int kSamplesPerMs = kSampleRate / 1000;

// One block of decoded sound as mid (L+R)/2 and side (L-R)/2. Most mixes put
// the voice in the middle, so the side tells what the voice is not. A mono
// song has no side: `side` is then empty; otherwise it is as long as `mid`.
struct SampleBlock {
  std::span<const float> mid;
  std::span<const float> side = {};
};

// One consumer of a song's decoded samples. The decoder hands every consumer
// the same blocks, in order and without gaps, so one decode feeds them all.
class SampleConsumer {
 public:
  virtual ~SampleConsumer() = default;
  virtual void Consume(const SampleBlock& block) = 0;
  // No more samples follow.
  virtual void Finish() = 0;
};

}  // namespace analysis
