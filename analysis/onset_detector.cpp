/*
 * Finds onset times by feeding aubio fixed hops cut from sample spans of whatever length. Consume
 * gathers samples in one hop buffer, which carries a partial hop over to the next call, and a full
 * hop goes to DetectHop, which extends the list of times. Finish belongs after the last Consume,
 * since it fills up the partial hop with silence.
 */
#include "analysis/onset_detector.h"

#include <aubio/aubio.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace analysis {
namespace {

struct OnsetDelete {
  void operator()(aubio_onset_t* onset) const { del_aubio_onset(onset); }
};
struct VectorDelete {
  void operator()(fvec_t* vector) const { del_fvec(vector); }
};

using OnsetPtr = std::unique_ptr<aubio_onset_t, OnsetDelete>;
using VectorPtr = std::unique_ptr<fvec_t, VectorDelete>;

OnsetPtr MakeOnset(const OnsetSettings& settings) {
  // aubio's constructor takes a mutable name it never writes.
  std::string method = settings.method;
  OnsetPtr onset(new_aubio_onset(method.data(), static_cast<uint_t>(settings.buffer_size),
                                 static_cast<uint_t>(settings.hop_size),
                                 static_cast<uint_t>(kSampleRate)));
  if (!onset) throw std::invalid_argument("aubio refuses onset method " + settings.method);
  // Only what was asked for changes; each method keeps its tuned defaults.
  if (settings.threshold > 0) aubio_onset_set_threshold(onset.get(), settings.threshold);
  // A level of -90 or lower is not passed on, so it cannot be asked for here.
  if (settings.silence_db > -90) aubio_onset_set_silence(onset.get(), settings.silence_db);
  if (settings.min_interval_ms > 0) aubio_onset_set_minioi_ms(onset.get(), settings.min_interval_ms);
  return onset;
}

}  // namespace

struct OnsetDetector::Aubio {
  OnsetPtr onset;
  VectorPtr hop;
  VectorPtr found;
};

OnsetDetector::OnsetDetector(const OnsetSettings& settings)
    : aubio_(std::make_unique<Aubio>(Aubio{MakeOnset(settings),
                                           VectorPtr(new_fvec(static_cast<uint_t>(settings.hop_size))),
                                           VectorPtr(new_fvec(1))})) {}

// Defined here, where Aubio is complete: unique_ptr cannot delete an incomplete type.
OnsetDetector::~OnsetDetector() = default;

void OnsetDetector::Consume(std::span<const float> samples) {
  fvec_t* hop = aubio_->hop.get();
  while (!samples.empty()) {
    // filled_ stays below the hop length between calls, so take is at least 1 and the loop ends.
    // At a hop of 128 with 100 held, 300 new samples go in as 28, 128, 128 and 16, the last left
    // waiting.
    const std::size_t take = std::min<std::size_t>(hop->length - filled_, samples.size());
    std::copy_n(samples.begin(), take, hop->data + filled_);
    filled_ += take;
    samples = samples.subspan(take);
    if (filled_ == hop->length) DetectHop();
  }
}

void OnsetDetector::Finish() {
  if (filled_ == 0) return;
  // The rest of the buffer still holds samples of the hop before, which would be heard again.
  std::fill(aubio_->hop->data + filled_, aubio_->hop->data + aubio_->hop->length, 0.0F);
  DetectHop();
}

void OnsetDetector::DetectHop() {
  filled_ = 0;
  aubio_onset_do(aubio_->onset.get(), aubio_->hop.get(), aubio_->found.get());
  if (aubio_->found->data[0] == 0) return;
  const auto at_ms = static_cast<std::int64_t>(std::lround(aubio_onset_get_last_ms(aubio_->onset.get())));
  // A time that rounds to the last one, or falls before it, is dropped, which keeps the list
  // strictly ascending.
  if (onsets_ms_.empty() || at_ms > onsets_ms_.back()) onsets_ms_.push_back(at_ms);
}

}  // namespace analysis
