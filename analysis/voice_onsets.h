#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "analysis/fft.h"
#include "analysis/onset.h"
#include "analysis/onset_settings.h"
#include "analysis/sorted_window.h"
#include "analysis/spectral_frames.h"

namespace analysis {

// Finds where the voice starts from the song's spectral frames: the centre
// of the stereo image (mid less side), its harmonic part, what of it holds
// for a while, in the voice band; where its level climbs from its floor is an
// onset, and the pitch confidence after it says how voice-like it is. Onsets
// come out at Finish, ascending.
class VoiceOnsetDetector : public FrameConsumer {
 public:
  explicit VoiceOnsetDetector(const OnsetSettings& settings = {});

  void Consume(const SpectralFrame& frame) override;
  void Finish() override;

  const std::vector<Onset>& Onsets() const { return onsets_; }

 private:
  void Push(std::vector<float> centre);
  bool WidensBins() const { return sustain_frames_ > 0 && settings_.sustain_bins > 0; }
  void ProcessMiddleFrame();
  float Voicing(const std::vector<float>& centre);
  float VoicingRise(std::ptrdiff_t start) const;
  void FindRises(const std::vector<float>& levels, const std::vector<float>& loudest, std::vector<Onset>& found) const;
  float Dip(std::int64_t ms) const;
  void PickOnsets();

  OnsetSettings settings_;
  std::size_t low_bin_;
  std::size_t high_bin_;  // past the last bin of the band
  std::size_t half_frames_;
  std::size_t sustain_frames_;
  // The centre spectra (band only) of the frames the time median spans, and,
  // when holding reaches across bins, each bin's widest neighbour in them.
  std::deque<std::vector<float>> recent_;
  std::deque<std::vector<float>> widest_;
  std::size_t frames_in_ = 0;
  // Running medians: each bin's over the frames in recent_, and the middle
  // frame's over neighbouring bins.
  std::vector<SortedWindow> over_time_;
  SortedWindow over_bins_;
  Fft autocorrelation_fft_;
  std::vector<std::complex<float>> autocorrelation_;
  std::vector<float> window_correlation_;
  std::vector<std::size_t> part_of_bin_;   // of the band's bins
  std::vector<std::vector<float>> parts_;  // per part, per frame: the centre's (harmonic) level, dB
  std::vector<float> voicing_;   // per frame
  std::vector<Onset> onsets_;
};

}  // namespace analysis
