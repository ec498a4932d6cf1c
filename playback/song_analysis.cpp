/*
 * Decodes a song on a worker thread and feeds its sample blocks to the peak, onset and spectrogram
 * builders. The decode pipeline takes the Impl as its consumer: Consume passes blocks on, and
 * Finish gathers what the builders made into the result. Meanwhile the owner can poll the progress
 * and copy the peaks so far; the result is handed out only once the worker has set its finished
 * flag.
 */
#include "playback/song_analysis.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include "analysis/peak_builder.h"
#include "analysis/spectral_frames.h"
#include "analysis/spectrogram.h"
#include "analysis/voice_onsets.h"
#include "playback/decode_pipeline.h"

namespace playback {

// The worker is the only writer. Peaks are shared under the mutex while it
// runs; the result and the error are written before `finished` is set and
// only read after it.
struct SongAnalysis::Impl : analysis::SampleConsumer {
  Impl(std::string song, std::int64_t most_ms) : path(std::move(song)), max_ms(most_ms) {}

  void Work();
  void Consume(const analysis::SampleBlock& block) override;
  void Finish() override;

  const std::string path;
  const std::int64_t max_ms;
  std::atomic<bool> cancelled{false};
  std::atomic<bool> finished{false};
  std::atomic<double> progress{0};
  mutable std::mutex peaks_mutex;
  analysis::PeakBuilder peaks;
  // Worker only: the onsets and the spectrogram share the spectral frames.
  analysis::VoiceOnsetDetector onsets;
  analysis::SpectrogramBuilder spectrogram;
  // Points at the two builders above; declared after them, it is destroyed first.
  analysis::SpectralFrames frames{{&onsets, &spectrogram}};
  analysis::AudioAnalysis result;
  std::int64_t decoded_samples = 0;
  std::exception_ptr error;
  std::thread worker;
};

void SongAnalysis::Impl::Work() {
  try {
    DecodePipeline pipeline(path, max_ms);
    const DecodePipeline::End end =
        pipeline.Run(*this, cancelled, [this](std::int64_t decoded_ms, std::int64_t length_ms) {
          // While the length is unknown, progress stays where it was.
          if (length_ms > 0) {
            progress.store(std::min(1.0, static_cast<double>(decoded_ms) / static_cast<double>(length_ms)));
          }
        });
    result.cut_short = end == DecodePipeline::End::kCeiling;
    if (end != DecodePipeline::End::kCancelled) progress.store(1.0);
  } catch (const std::exception&) {
    // An exception leaving the thread function would end the process, so it is kept for Result to
    // rethrow.
    error = std::current_exception();
  }
  // Set last, after a failure too: a reader that sees true also sees the result and error written
  // before it.
  finished.store(true);
}

void SongAnalysis::Impl::Consume(const analysis::SampleBlock& block) {
  decoded_samples += static_cast<std::int64_t>(block.mid.size());
  frames.Consume(block);
  // Locked only after the spectral work, so PeaksFrom never waits for that.
  const std::lock_guard lock(peaks_mutex);
  peaks.Consume(block);
}

void SongAnalysis::Impl::Finish() {
  frames.Finish();
  result.onsets = onsets.Onsets();
  result.spectrogram = spectrogram.Result();
  const std::lock_guard lock(peaks_mutex);
  peaks.Finish();
  result.peaks = peaks.Peaks();
  result.peaks.min.shrink_to_fit();
  result.peaks.max.shrink_to_fit();
  // Counted from the samples decoded, not taken from the length the pipeline reports.
  result.length_ms = decoded_samples / analysis::kSamplesPerMs;
}

SongAnalysis::SongAnalysis(std::string path, std::int64_t max_ms)
    : impl_(std::make_unique<Impl>(std::move(path), max_ms)) {
  // The thread holds a bare pointer, which stays valid because the destructor joins before impl_
  // is freed.
  impl_->worker = std::thread([impl = impl_.get()] { impl->Work(); });
}

SongAnalysis::~SongAnalysis() {
  // Must come before the join, which would otherwise wait for the decoding to run its course.
  impl_->cancelled.store(true);
  impl_->worker.join();
}

const std::string& SongAnalysis::Path() const { return impl_->path; }

double SongAnalysis::Progress() const { return impl_->progress.load(); }

bool SongAnalysis::Finished() const { return impl_->finished.load(); }

analysis::PeakBuckets SongAnalysis::PeaksFrom(std::size_t first) const {
  const std::lock_guard lock(impl_->peaks_mutex);
  const analysis::PeakBuckets& all = impl_->peaks.Peaks();
  // A first past the end yields empty peaks: with 10 buckets, 12 becomes 10 and nothing is copied.
  const auto from = static_cast<std::ptrdiff_t>(std::min(first, all.size()));
  analysis::PeakBuckets since;
  since.min.assign(all.min.begin() + from, all.min.end());
  since.max.assign(all.max.begin() + from, all.max.end());
  return since;
}

analysis::AudioAnalysis SongAnalysis::Result() const {
  if (!Finished()) throw std::logic_error("SongAnalysis::Result before the analysis finished");
  if (impl_->error) std::rethrow_exception(impl_->error);
  return impl_->result;
}

}  // namespace playback
