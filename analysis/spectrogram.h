#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "analysis/spectral_frames.h"

namespace analysis {

// A song's spectrogram kept small enough to hold whole: a column every
// kFrameHopMs, kRows rows from 0 Hz to 8 kHz on the mel scale (as wide for
// the ear at 200 Hz as at 5 kHz), each cell a byte for -100..0 dB. Ten
// minutes take 75,000 columns, 7.2 MB.
struct Spectrogram {
  static constexpr std::size_t kRows = 96;
  static constexpr double kColumnMs = kFrameHopMs;
  static constexpr double kTopHz = kSampleRate / 2.0;
  static constexpr double kFloorDb = -100;

  // Column c's row r at levels[c * kRows + r]; row 0 is the lowest.
  std::vector<std::uint8_t> levels;

  std::size_t Columns() const { return levels.size() / kRows; }
  std::uint8_t At(std::size_t column, std::size_t row) const { return levels[column * kRows + row]; }
  // Where row r's band starts, and the row that holds hz (clamped).
  static double RowLowHz(std::size_t row);
  static std::size_t RowOf(double hz);
  // Where hz lies from 0 Hz (0) to kTopHz (1) along the rows.
  static double HeightOf(double hz);
};

// Folds spectral frames into a Spectrogram: the loudness of mid and side
// together (what the listener hears), the loudest bin of each row's band.
class SpectrogramBuilder : public FrameConsumer {
 public:
  SpectrogramBuilder();

  void Consume(const SpectralFrame& frame) override;
  void Finish() override;

  const Spectrogram& Result() const { return spectrogram_; }

 private:
  std::vector<std::size_t> first_bin_;  // per row, and one past the last row
  Spectrogram spectrogram_;
};

}  // namespace analysis
