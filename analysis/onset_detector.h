#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "analysis/sample_consumer.h"

namespace analysis {

// aubio's onset detector as a consumer of the decoded samples. Settings
// left at their sentinel keep the method's own tuned default. specdiff at its
// defaults measured best of aubio's eight methods in
// bench/analysis_onset_accuracy_bench (lowest 95th percentile of snapped
// stamps on voice over a beat, 1 ms median on plain tones).
struct OnsetSettings {
  std::string method = "specdiff";
  int buffer_size = 512;
  int hop_size = 128;           // 8 ms at kSampleRate
  float threshold = 0;          // 0: the method's default
  float silence_db = -90;       // -90: aubio's default (-70 dB)
  float min_interval_ms = 0;    // 0: aubio's default (50 ms)
};

class OnsetDetector : public SampleConsumer {
 public:
  // Throws std::invalid_argument when aubio refuses the settings.
  explicit OnsetDetector(const OnsetSettings& settings = {});
  ~OnsetDetector() override;
  OnsetDetector(const OnsetDetector&) = delete;
  OnsetDetector& operator=(const OnsetDetector&) = delete;

  void Consume(std::span<const float> samples) override;
  void Finish() override;

  // Onset times in ms, ascending, already corrected for aubio's delay.
  const std::vector<std::int64_t>& OnsetsMs() const { return onsets_ms_; }

 private:
  // aubio's handles, out of this header so <aubio/aubio.h> stays in the .cpp.
  struct Aubio;

  void DetectHop();

  std::unique_ptr<Aubio> aubio_;
  std::size_t filled_ = 0;
  std::vector<std::int64_t> onsets_ms_;
};

}  // namespace analysis
