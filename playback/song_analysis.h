#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "analysis/audio_analysis.h"

namespace playback {

// One song decoded in a worker thread of its own, unclocked, into an
// AudioAnalysis. Construction starts it; destruction cancels it and returns
// within 100 ms. All members may be called from the owning (GUI) thread while
// the worker runs.
class SongAnalysis {
 public:
  // The analysis stops at max_ms of song, or a little past the length
  // GStreamer reports, whichever comes first (see DecodePipeline).
  explicit SongAnalysis(std::string path, std::int64_t max_ms = analysis::kMaxAnalysedMs);
  ~SongAnalysis();
  SongAnalysis(const SongAnalysis&) = delete;
  SongAnalysis& operator=(const SongAnalysis&) = delete;

  const std::string& Path() const;
  // 0..1 of the song decoded so far.
  double Progress() const;
  // The worker has ended, successfully or not.
  bool Finished() const;
  // The peaks decoded so far from bucket `first` on, to draw while the worker
  // runs: a caller that keeps what it was given asks only for what is new.
  analysis::PeakBuckets PeaksFrom(std::size_t first) const;
  // After Finished(): the whole result; throws what stopped the worker
  // (PlaybackError when the song could not be analysed).
  analysis::AudioAnalysis Result() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace playback
