#pragma once

#include <span>
#include <string>

#include "analysis/onset.h"
#include "bench/analysis/onset_fixtures.h"

namespace bench {

// Where the detected onsets sit against a fixture's true starts: per true
// start, the signed offset of the nearest onset (negative: early), counted in
// bands, with its median and how many starts have none within 100 ms. Snapping
// can only be as close as the onset it lands on.
void PrintOnsetOffsets(const std::string& name, const OnsetTrack& track, std::span<const analysis::Onset> onsets);

}  // namespace bench
