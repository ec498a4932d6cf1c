/*
 * Trims blocks at the stream's start and end before passing them on, counting skip_ down and
 * passed_ up across calls.
 */
#include "analysis/sample_window.h"

#include <algorithm>

namespace analysis {

void SampleWindow::Consume(const SampleBlock& block) {
  const std::int64_t size = std::ssize(block.mid);
  const auto dropped = static_cast<std::size_t>(std::min<std::int64_t>(skip_, size));
  skip_ -= static_cast<std::int64_t>(dropped);
  // A limit lowered below passed_ makes the difference negative, which clamps to 0. With skip_ at
  // 100 and a block of 256, room is at most 156.
  const auto room =
      static_cast<std::size_t>(std::clamp<std::int64_t>(limit_ - passed_, 0, size - static_cast<std::int64_t>(dropped)));
  if (room == 0) return;
  // A mono song's side is empty and stays so.
  const auto cut = [&](std::span<const float> samples) {
    return samples.empty() ? samples : samples.subspan(dropped, room);
  };
  consumer_.Consume({.mid = cut(block.mid), .side = cut(block.side)});
  passed_ += static_cast<std::int64_t>(room);
}

}  // namespace analysis
