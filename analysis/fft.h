#pragma once

#include <complex>
#include <cstddef>
#include <span>
#include <vector>

namespace analysis {

// An in-place radix-2 FFT of one fixed size, its twiddles and bit-reversal
// table computed once. A few hundred points a frame is all the analysis needs,
// and plain code keeps the analysis free of a library loaded at start-up.
class Fft {
 public:
  // size: a power of two, at least 2; throws std::invalid_argument otherwise.
  explicit Fft(std::size_t size);

  std::size_t Size() const { return size_; }

  // Forward transform (e^-i), unscaled. data.size() == Size().
  void Forward(std::span<std::complex<float>> data) const;

 private:
  std::size_t size_;
  std::vector<std::complex<float>> twiddles_;  // e^(-2 pi i k / size), k < size / 2
  std::vector<std::size_t> reversed_;
};

}  // namespace analysis
