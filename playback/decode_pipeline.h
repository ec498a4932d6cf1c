#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "analysis/audio_analysis.h"
#include "analysis/sample_consumer.h"
#include "analysis/sample_window.h"
#include "playback/bus_wait.h"
#include "playback/gst_handles.h"
#include "playback/song_file.h"
#include "playback/song_span.h"

namespace playback {

// A song decoded as fast as the machine allows (no clock, no sound card) into
// mid and side float samples at analysis::kSampleRate (a mono song's side is
// silent; more channels are first mixed down to two). Apart from the player: it
// never touches the song that plays. Build, run and destroy it in one thread;
// that thread receives the samples. The samples are the song's own: an MP3's
// encoder delay and padding are left out (see SongSpan), so they line up
// with the player's positions.
class DecodePipeline {
 public:

  // decoded_ms, and the song's length in ms or 0 while it is not known.
  using ProgressHandler = std::function<void(std::int64_t decoded_ms, std::int64_t length_ms)>;

  // Opens the song at once, the way the player does (see SongFile), so a FIFO
  // fails here instead of blocking the decoding thread. Throws PlaybackError
  // naming the file when it is not a regular file or the pipeline cannot be
  // built. max_ms: the ceiling on what is decoded.
  explicit DecodePipeline(const std::string& path, std::int64_t max_ms = analysis::kMaxAnalysedMs);

  enum class End { kWhole, kCeiling, kCancelled };
  // Feeds every decoded block to consumer, then calls its Finish: at the end
  // of the song (kWhole), or at the ceiling (kCeiling), which is max_ms or a
  // little past the length GStreamer reports, whichever comes first. Returns
  // kCancelled, without Finish, once `cancelled` is set: it looks at it every
  // 20 ms at most. Throws PlaybackError with the file name and GStreamer's
  // reason when the song cannot be decoded.
  End Run(analysis::SampleConsumer& consumer, const std::atomic<bool>& cancelled,
          const ProgressHandler& progress);

 private:
  bool PullBlock(analysis::SampleWindow& window);
  std::int64_t QueryLengthMs() const;
  std::int64_t CeilingSamples(std::int64_t length_ms) const;
  void ThrowPendingError();
  [[noreturn]] void Fail(lyrics::Report reason) const;

  std::string file_name_;
  // Open for as long as the pipeline reads it.
  SongFile song_;
  SongSpan span_;
  std::int64_t max_ms_;
  PipelinePtr pipeline_;
  ElementPtr sink_;
  BusPtr bus_;
  MissingPluginNote missing_;
  std::vector<float> mid_;  // the block being handed on
  std::vector<float> side_;
};

}  // namespace playback
