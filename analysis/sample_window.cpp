#include "analysis/sample_window.h"

#include <algorithm>

namespace analysis {

void SampleWindow::Consume(std::span<const float> samples) {
  const auto dropped = static_cast<std::size_t>(std::min<std::int64_t>(skip_, std::ssize(samples)));
  skip_ -= static_cast<std::int64_t>(dropped);
  samples = samples.subspan(dropped);
  const auto room = static_cast<std::size_t>(std::clamp<std::int64_t>(limit_ - passed_, 0, std::ssize(samples)));
  if (room == 0) return;
  consumer_.Consume(samples.first(room));
  passed_ += static_cast<std::int64_t>(room);
}

}  // namespace analysis
