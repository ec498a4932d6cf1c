/*
 * Feeds a mono signal to aubio's onset detector one fixed hop at a time and gathers the times it
 * reports, in milliseconds. The detector carries state from hop to hop, so the samples must go in
 * order and without gaps. The deleters free both kinds of aubio object, also when an exception
 * leaves the function.
 */
#include "bench/analysis/aubio_onsets.h"

#include <aubio/aubio.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "analysis/sample_consumer.h"

namespace bench {
namespace {

struct OnsetDelete {
  void operator()(aubio_onset_t* onset) const { del_aubio_onset(onset); }
};
struct VectorDelete {
  void operator()(fvec_t* vector) const { del_fvec(vector); }
};

constexpr uint_t kHop = 128;
constexpr uint_t kBuffer = 512;

}  // namespace

std::vector<std::int64_t> AubioOnsetsMs(std::span<const float> mono) {
  // aubio's constructor takes a mutable name it never writes.
  std::string method = "specdiff";
  const std::unique_ptr<aubio_onset_t, OnsetDelete> onset(
      new_aubio_onset(method.data(), kBuffer, kHop, static_cast<uint_t>(analysis::kSampleRate)));
  if (!onset) throw std::runtime_error("aubio refuses specdiff");
  aubio_onset_set_threshold(onset.get(), 1.0F);
  const std::unique_ptr<fvec_t, VectorDelete> hop(new_fvec(kHop));
  const std::unique_ptr<fvec_t, VectorDelete> found(new_fvec(1));
  std::vector<std::int64_t> onsets_ms;
  for (std::size_t at = 0; at < mono.size(); at += kHop) {
    const std::size_t take = std::min<std::size_t>(kHop, mono.size() - at);
    // The last hop may be short: 300 samples give hops at 0, 128 and 256, the last with 44
    // samples. Clearing first leaves zeros after them instead of the previous hop's tail.
    std::fill(hop->data, hop->data + kHop, 0.0F);
    std::copy_n(mono.begin() + static_cast<std::ptrdiff_t>(at), take, hop->data);
    aubio_onset_do(onset.get(), hop.get(), found.get());
    if (found->data[0] == 0) continue;
    const auto at_ms = static_cast<std::int64_t>(std::lround(aubio_onset_get_last_ms(onset.get())));
    // Drops a time equal to or before the last one kept, so the result is strictly ascending.
    if (onsets_ms.empty() || at_ms > onsets_ms.back()) onsets_ms.push_back(at_ms);
  }
  return onsets_ms;
}

}  // namespace bench
