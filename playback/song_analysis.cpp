#include "playback/song_analysis.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include "analysis/onset_detector.h"
#include "analysis/peak_builder.h"
#include "playback/decode_pipeline.h"

namespace playback {

// The worker is the only writer. Peaks are shared under the mutex while it
// runs; the result and the error are written before `finished` is set and
// only read after it.
struct SongAnalysis::Impl : analysis::SampleConsumer {
  explicit Impl(std::string song) : path(std::move(song)) {}

  void Work();
  void Consume(std::span<const float> samples) override;
  void Finish() override;

  const std::string path;
  std::atomic<bool> cancelled{false};
  std::atomic<bool> finished{false};
  std::atomic<double> progress{0};
  mutable std::mutex peaks_mutex;
  analysis::PeakBuilder peaks;
  analysis::OnsetDetector onsets;  // worker only
  analysis::AudioAnalysis result;
  std::int64_t decoded_samples = 0;
  std::exception_ptr error;
  std::thread worker;
};

void SongAnalysis::Impl::Work() {
  try {
    DecodePipeline pipeline(path);
    const bool done = pipeline.Run(*this, cancelled, [this](std::int64_t decoded_ms, std::int64_t length_ms) {
      if (length_ms > 0) {
        progress.store(std::min(1.0, static_cast<double>(decoded_ms) / static_cast<double>(length_ms)));
      }
    });
    if (done) progress.store(1.0);
  } catch (const std::exception&) {
    error = std::current_exception();
  }
  finished.store(true);
}

void SongAnalysis::Impl::Consume(std::span<const float> samples) {
  decoded_samples += static_cast<std::int64_t>(samples.size());
  onsets.Consume(samples);
  const std::lock_guard lock(peaks_mutex);
  peaks.Consume(samples);
}

void SongAnalysis::Impl::Finish() {
  onsets.Finish();
  result.onsets_ms = onsets.OnsetsMs();
  const std::lock_guard lock(peaks_mutex);
  peaks.Finish();
  result.peaks = peaks.Peaks();
  result.peaks.min.shrink_to_fit();
  result.peaks.max.shrink_to_fit();
  result.length_ms = decoded_samples / analysis::kSamplesPerMs;
}

SongAnalysis::SongAnalysis(std::string path) : impl_(std::make_unique<Impl>(std::move(path))) {
  impl_->worker = std::thread([impl = impl_.get()] { impl->Work(); });
}

SongAnalysis::~SongAnalysis() {
  impl_->cancelled.store(true);
  impl_->worker.join();
}

const std::string& SongAnalysis::Path() const { return impl_->path; }

double SongAnalysis::Progress() const { return impl_->progress.load(); }

bool SongAnalysis::Finished() const { return impl_->finished.load(); }

analysis::PeakBuckets SongAnalysis::PeaksSoFar() const {
  const std::lock_guard lock(impl_->peaks_mutex);
  return impl_->peaks.Peaks();
}

analysis::AudioAnalysis SongAnalysis::Result() const {
  if (!Finished()) throw std::logic_error("SongAnalysis::Result before the analysis finished");
  if (impl_->error) std::rethrow_exception(impl_->error);
  return impl_->result;
}

}  // namespace playback
