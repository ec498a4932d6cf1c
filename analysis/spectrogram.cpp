/*
 * Turns each spectral frame into one column of bytes on a mel scale. The constructor works out
 * from RowLowHz which bins a row covers, and Consume then appends a frame's rows lowest first,
 * which gives the layout that At reads.
 */
#include "analysis/spectrogram.h"

#include <algorithm>
#include <cmath>

namespace analysis {
namespace {

double Mel(double hz) { return 2595 * std::log10(1 + hz / 700); }
double Hz(double mel) { return 700 * (std::pow(10, mel / 2595) - 1); }

}  // namespace

double Spectrogram::RowLowHz(std::size_t row) {
  return Hz(Mel(kTopHz) * static_cast<double>(row) / static_cast<double>(kRows));
}

double Spectrogram::HeightOf(double hz) { return Mel(std::clamp(hz, 0.0, kTopHz)) / Mel(kTopHz); }

std::size_t Spectrogram::RowOf(double hz) {
  const double row = std::floor(HeightOf(hz) * static_cast<double>(kRows));
  // kTopHz has height 1 and would give row 96, one past the last.
  return std::min(static_cast<std::size_t>(row), kRows - 1);
}

// A row narrower than a bin (below about 500 Hz) takes the bin it lies in.
SpectrogramBuilder::SpectrogramBuilder() : first_bin_(Spectrogram::kRows + 1) {
  for (std::size_t row = 0; row <= Spectrogram::kRows; ++row) {
    const double bin = Spectrogram::RowLowHz(row) / kBinHz;
    first_bin_[row] = std::min(static_cast<std::size_t>(std::floor(bin)), kFrameBins - 1);
  }
  // Ends are exclusive, so this brings the 8 kHz bin, 256, into the top row.
  first_bin_.back() = kFrameBins;
}

void SpectrogramBuilder::Consume(const SpectralFrame& frame) {
  for (std::size_t row = 0; row < Spectrogram::kRows; ++row) {
    // Rows 0 and 1 both start at bin 0, for example, so row 0 would be empty without the second
    // term.
    const std::size_t last = std::max(first_bin_[row + 1], first_bin_[row] + 1);
    float power = 0;
    for (std::size_t k = first_bin_[row]; k < last; ++k) {
      power = std::max(power, frame.mid[k] * frame.mid[k] + frame.side[k] * frame.side[k]);
    }
    // The small term avoids the logarithm of 0: silence reads -120 dB and clamps to level 0.
    const double db = 10 * std::log10(static_cast<double>(power) + 1e-12);
    const double level = std::clamp((db - Spectrogram::kFloorDb) / -Spectrogram::kFloorDb, 0.0, 1.0);
    // A power of 0.0001 is -40 dB, level 0.6, stored as 153.
    spectrogram_.levels.push_back(static_cast<std::uint8_t>(std::lround(255 * level)));
  }
}

void SpectrogramBuilder::Finish() { spectrogram_.levels.shrink_to_fit(); }

}  // namespace analysis
