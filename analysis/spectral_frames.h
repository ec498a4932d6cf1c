#pragma once

#include <complex>
#include <cstddef>
#include <span>
#include <vector>

#include "analysis/fft.h"
#include "analysis/sample_consumer.h"

namespace analysis {

// Short-time spectra of the mid and side signals: 32 ms Hann windows every
// 8 ms, 31.25 Hz a bin from 0 to 8 kHz. Frame i is centred on sample
// i * kFrameHop, so its time is i * kFrameHopMs.
inline constexpr std::size_t kFrameSize = 512;
inline constexpr std::size_t kFrameHop = 128;
inline constexpr std::size_t kFrameBins = kFrameSize / 2 + 1;
inline constexpr double kFrameHopMs = 1000.0 * kFrameHop / kSampleRate;
inline constexpr double kBinHz = static_cast<double>(kSampleRate) / kFrameSize;

// Magnitudes per bin, kFrameBins each, scaled so a full-scale sine peaks near 1.
struct SpectralFrame {
  std::span<const float> mid;
  std::span<const float> side;  // all 0 for a mono song
};

// What takes the frames: the voice onset detector and the spectrogram.
class FrameConsumer {
 public:
  virtual ~FrameConsumer() = default;
  virtual void Consume(const SpectralFrame& frame) = 0;
  virtual void Finish() = 0;
};

// Turns decoded blocks into SpectralFrames for its consumers, in order. One
// FFT a frame serves both signals (mid as the real part, side as the
// imaginary). Finish pads the song's end with silence so its last sample is
// in a frame's centre half, then finishes the consumers.
class SpectralFrames : public SampleConsumer {
 public:
  // The consumers outlive this.
  explicit SpectralFrames(std::vector<FrameConsumer*> consumers);

  void Consume(const SampleBlock& block) override;
  void Finish() override;

 private:
  void Append(float mid, float side);
  void EmitFrame();

  std::vector<FrameConsumer*> consumers_;
  Fft fft_;
  std::vector<float> window_;
  // The last kFrameSize samples, oldest first once full; starts with half a
  // frame of silence so frame 0 is centred on the first sample.
  std::vector<float> mid_;
  std::vector<float> side_;
  std::size_t since_frame_ = 0;
  std::vector<std::complex<float>> spectrum_;
  std::vector<float> mid_magnitude_;
  std::vector<float> side_magnitude_;
};

}  // namespace analysis
