#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "analysis/sample_consumer.h"

namespace analysis {

// aubio's onset detector as a consumer of the decoded samples. Settings
// left at their sentinel keep the method's own tuned default.
//
// The defaults are what the app runs and what
// bench/analysis_onset_accuracy_bench measures and chooses: specdiff at
// threshold 1.0 meets the goals on plain tones, finds a tone burst within
// 5 ms in every song format, fires almost never on held tones and chords,
// and snaps voice over a beat best. At aubio's threshold (0.3) it fired 40 to
// 170 times a minute on a held sine: the peak picker keeps any local peak
// that stands threshold x the local mean above the local median, a purely
// relative test, and specdiff's descriptor of a constant spectrum still
// ripples by a factor of two from hop to hop (window phase against the
// sine, the codec's noise), however small it is against a real onset. A peak
// must now stand a full mean above the median.
struct OnsetSettings {
  std::string method = "specdiff";
  int buffer_size = 512;
  int hop_size = 128;           // 8 ms at kSampleRate
  float threshold = 1.0F;       // 0: the method's default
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
