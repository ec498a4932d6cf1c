/*
 * Cuts the sample stream into overlapping windowed frames and sends their magnitudes to the
 * consumers. Song samples and the padding of Finish both go through Append, which calls EmitFrame
 * once a hop when a full frame is held. mid_ and side_ grow and shrink together, so one index
 * means the same moment in both.
 */
#include "analysis/spectral_frames.h"

#include <cmath>
#include <numbers>

namespace analysis {

SpectralFrames::SpectralFrames(std::vector<FrameConsumer*> consumers)
    : consumers_(std::move(consumers)),
      fft_(kFrameSize),
      window_(kFrameSize),
      mid_(kFrameSize / 2, 0.0F),
      side_(kFrameSize / 2, 0.0F),
      spectrum_(kFrameSize),
      mid_magnitude_(kFrameBins),
      side_magnitude_(kFrameBins) {
  // Scaled by the window's half sum, so a sine's bin reads its amplitude.
  for (std::size_t i = 0; i < kFrameSize; ++i) {
    const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / kFrameSize);
    window_[i] = static_cast<float>(hann / (kFrameSize / 4.0));
  }
  // Append lets the buffers reach 640 samples before it trims them, so they need not reallocate
  // while samples flow.
  mid_.reserve(kFrameSize + kFrameHop);
  side_.reserve(kFrameSize + kFrameHop);
}

void SpectralFrames::Consume(const SampleBlock& block) {
  for (std::size_t i = 0; i < block.mid.size(); ++i) Append(block.mid[i], block.side.empty() ? 0.0F : block.side[i]);
}

void SpectralFrames::Finish() {
  // The padding can still emit frames, so it has to come before the consumers' Finish.
  for (std::size_t i = 0; i < kFrameSize / 2; ++i) Append(0, 0);
  for (FrameConsumer* consumer : consumers_) consumer->Finish();
}

void SpectralFrames::Append(float mid, float side) {
  mid_.push_back(mid);
  side_.push_back(side);
  if (++since_frame_ < kFrameHop) return;
  since_frame_ = 0;
  // The first hop brings the buffer from 256 to 384 samples and emits nothing; the second brings
  // it to 512 and emits frame 0.
  if (mid_.size() < kFrameSize) return;
  if (mid_.size() > kFrameSize) {
    const auto surplus = static_cast<std::ptrdiff_t>(mid_.size() - kFrameSize);
    mid_.erase(mid_.begin(), mid_.begin() + surplus);
    side_.erase(side_.begin(), side_.begin() + surplus);
  }
  EmitFrame();
}

// With z = mid + i side, Z(k) and conj Z(N - k) give the two real spectra:
// Mid(k) = (Z(k) + conj Z(N-k)) / 2, Side(k) = (Z(k) - conj Z(N-k)) / 2i.
void SpectralFrames::EmitFrame() {
  for (std::size_t i = 0; i < kFrameSize; ++i) spectrum_[i] = {mid_[i] * window_[i], side_[i] * window_[i]};
  fft_.Forward(spectrum_);
  for (std::size_t k = 0; k < kFrameBins; ++k) {
    const std::complex<float> z = spectrum_[k];
    // The modulo pairs bin 0 with itself; index 512 would lie past the end.
    const std::complex<float> mirror = std::conj(spectrum_[(kFrameSize - k) % kFrameSize]);
    mid_magnitude_[k] = 0.5F * std::abs(z + mirror);
    side_magnitude_[k] = 0.5F * std::abs(z - mirror);
  }
  // The spans point into members that the next frame overwrites, so a consumer has to copy what it
  // wants to keep.
  for (FrameConsumer* consumer : consumers_) consumer->Consume({mid_magnitude_, side_magnitude_});
}

}  // namespace analysis
