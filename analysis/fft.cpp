/*
 * Transforms a block of complex samples into its spectrum in place. The constructor works out two
 * tables that Forward only reads. Forward first puts the data in bit-reversed order, then joins
 * short transforms into ever longer ones.
 */
#include "analysis/fft.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace analysis {

Fft::Fft(std::size_t size) : size_(size), twiddles_(size / 2), reversed_(size) {
  if (size < 2 || (size & (size - 1)) != 0) throw std::invalid_argument("FFT size must be a power of two");
  for (std::size_t k = 0; k < size / 2; ++k) {
    const double angle = -2 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(size);
    twiddles_[k] = {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
  }
  int bits = 0;
  while ((std::size_t{1} << bits) < size) ++bits;
  for (std::size_t i = 0; i < size; ++i) {
    std::size_t reversed = 0;
    // Mirrors the low bits of i: at size 8, 1 (001) becomes 4 (100).
    for (int b = 0; b < bits; ++b) reversed |= ((i >> b) & 1U) << (bits - 1 - b);
    reversed_[i] = reversed;
  }
}

void Fft::Forward(std::span<std::complex<float>> data) const {
  for (std::size_t i = 0; i < size_; ++i) {
    // The test swaps a pair once; without it the second visit would undo the first.
    if (i < reversed_[i]) std::swap(data[i], data[reversed_[i]]);
  }
  for (std::size_t half = 1; half < size_; half *= 2) {
    // The table is laid out for the full size, so shorter stages step through it: at size 512,
    // half = 1 has stride 256 and half = 256 has stride 1.
    const std::size_t stride = size_ / (2 * half);
    for (std::size_t start = 0; start < size_; start += 2 * half) {
      for (std::size_t k = 0; k < half; ++k) {
        // Written out: operator* on std::complex checks for infinities on
        // every product, which costs more than the butterfly itself.
        const std::complex<float> w = twiddles_[k * stride];
        const std::complex<float> x = data[start + k + half];
        const std::complex<float> odd(w.real() * x.real() - w.imag() * x.imag(),
                                      w.real() * x.imag() + w.imag() * x.real());
        // Has to come before the next line, which overwrites the data[start + k] that both results
        // need.
        data[start + k + half] = data[start + k] - odd;
        data[start + k] += odd;
      }
    }
  }
}

}  // namespace analysis
