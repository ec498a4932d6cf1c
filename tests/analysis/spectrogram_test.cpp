#include "analysis/spectrogram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "analysis/fft.h"

namespace analysis {
namespace {

// The FFT against the plain DFT sum, at the smallest size and the one the
// analysis runs.
TEST(FftTest, MatchesTheDiscreteFourierSum) {
  for (const std::size_t size : {std::size_t{2}, std::size_t{8}, kFrameSize}) {
    SCOPED_TRACE(size);
    std::vector<std::complex<float>> data(size);
    for (std::size_t i = 0; i < size; ++i) data[i] = {std::sin(0.3F * static_cast<float>(i)), 0.1F * static_cast<float>(i % 5)};
    const std::vector<std::complex<float>> input = data;
    Fft(size).Forward(data);
    for (std::size_t k = 0; k < size; k += std::max<std::size_t>(1, size / 16)) {
      std::complex<double> sum;
      for (std::size_t n = 0; n < size; ++n) {
        sum += std::complex<double>(input[n]) * std::polar(1.0, -2 * std::numbers::pi * static_cast<double>(k * n) / static_cast<double>(size));
      }
      EXPECT_NEAR(data[k].real(), sum.real(), 1e-3) << k;
      EXPECT_NEAR(data[k].imag(), sum.imag(), 1e-3) << k;
    }
  }
  EXPECT_THROW(Fft(0), std::invalid_argument);
  EXPECT_THROW(Fft(384), std::invalid_argument);
}

// A tone shows in its own row, loudest there, in every column it sounds in;
// silence is the floor; a column every 8 ms from the first sample on.
TEST(SpectrogramTest, ShowsEachToneInItsRow) {
  for (const double hz : {200.0, 1000.0, 6000.0}) {
    SCOPED_TRACE(hz);
    std::vector<float> mid(static_cast<std::size_t>(kSampleRate), 0.0F);  // 1 s: tone from 0.5 s on
    for (std::size_t i = mid.size() / 2; i < mid.size(); ++i) {
      mid[i] = 0.5F * static_cast<float>(std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / kSampleRate));
    }
    SpectrogramBuilder builder;
    SpectralFrames frames({&builder});
    frames.Consume({mid});
    frames.Finish();
    const Spectrogram& spectrogram = builder.Result();
    ASSERT_EQ(spectrogram.Columns(), 126U);  // 0, 8, ... 1000 ms
    const std::size_t row = Spectrogram::RowOf(hz);
    EXPECT_LE(Spectrogram::RowLowHz(row), hz);
    EXPECT_GT(Spectrogram::RowLowHz(row + 1), hz);
    EXPECT_EQ(spectrogram.At(20, row), 0);  // 160 ms: silence
    for (const std::size_t column : {80U, 100U, 120U}) {
      std::size_t loudest = 0;
      for (std::size_t r = 0; r < Spectrogram::kRows; ++r) {
        if (spectrogram.At(column, r) > spectrogram.At(column, loudest)) loudest = r;
      }
      EXPECT_NEAR(static_cast<double>(loudest), static_cast<double>(row), 1) << column;
      EXPECT_GT(spectrogram.At(column, row), 200);  // -6 dB of 0..-100 dB
    }
  }
}

}  // namespace
}  // namespace analysis
