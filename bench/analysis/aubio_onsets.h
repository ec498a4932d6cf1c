#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace bench {

// The onsets Tarvelo found before it listened for the voice: aubio's
// specdiff at threshold 1.0, hop 128, buffer 512, on the mono mix at
// analysis::kSampleRate; ms, ascending, corrected for aubio's delay. Kept
// here as the accuracy bench's yardstick.
std::vector<std::int64_t> AubioOnsetsMs(std::span<const float> mono);

}  // namespace bench
