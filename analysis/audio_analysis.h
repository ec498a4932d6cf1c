#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "analysis/onset.h"
#include "analysis/spectrogram.h"

namespace analysis {

// Min and max of the song's mid signal (the mono mix) over consecutive buckets of
// kBucketMs each, bucket i covering [i * kBucketMs, (i + 1) * kBucketMs).
// Values are in -1..1. 10 minutes take 120,000 buckets (under 1 MB).
struct PeakBuckets {
  static constexpr std::int64_t kBucketMs = 5;
  std::vector<float> min;
  std::vector<float> max;  // same size as min

  std::size_t size() const { return min.size(); }
};

// The most of a song analysed: a file that decodes for ever (a MIDI at the
// slowest tempo lasts centuries) stops here, its peaks then 70 MB.
inline constexpr std::int64_t kMaxAnalysedMs = 12LL * 3600 * 1000;

// Everything one decoding pass over a song yields. Later consumers of the
// same decoded samples add their results here.
struct AudioAnalysis {
  std::int64_t length_ms = 0;
  PeakBuckets peaks;
  // Where the voice may start, ascending by time.
  std::vector<Onset> onsets;
  Spectrogram spectrogram;
  // The decode stopped at its ceiling before the song ended: what is here
  // covers the song's first length_ms only.
  bool cut_short = false;
};

}  // namespace analysis
