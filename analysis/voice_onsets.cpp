#include "analysis/voice_onsets.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace analysis {
namespace {

// Levels below this count as this: silence is no deeper than the quietest
// song's noise.
constexpr float kSilenceDb = -100;
// The band's parts whose levels rise on their own: a voice's fundamental,
// its first formants, the upper formants and a consonant's hiss. A hiss over
// a loud bass and chords hardly moves the whole band's level but lifts the
// top part by 20 dB.
constexpr float kPartEdgesHz[] = {400, 1000, 2500};
// A part's rise counts when its top comes within this of the loudest part
// then: the coding noise in a part that holds nothing swells by 10 dB and
// more from frame to frame.
constexpr float kBelowLoudestDb = 30;
// Nor does a rise to less than this, near silence, where what is left of a
// drum hit after the harmonic split lingers.
constexpr float kQuietestTopDb = -60;
// How long a rise may take to reach its size: a sung vowel swells over
// 30-90 ms after its consonant.
constexpr std::ptrdiff_t kRiseFrames = 12;
// The level has left its floor once it stands this much above it ...
constexpr float kLeftFloorDb = 3;
// ... and is within this much of the rise's top: a window that only grazes
// the start with its edge is no start yet.
constexpr float kBelowTopDb = 20;
// Where a sound starts against the frame where its level leaves the floor,
// measured on tone bursts.
constexpr double kLeadMs = 3;
// The voice's fundamental: 80-500 Hz, as autocorrelation lags in samples.
constexpr std::size_t kShortestPeriod = kSampleRate / 500;
constexpr std::size_t kLongestPeriod = kSampleRate / 80;
// An onset's dip: each held part's lowest over kDipFrames from the frame
// before it, against its mean over the kBaseFrames before those.
// A part silent then (a top part the filters left empty) has nothing to lose.
constexpr std::ptrdiff_t kDipFrames = 4;
constexpr std::ptrdiff_t kBaseFrames = 5;
constexpr float kHeldAboveDb = kSilenceDb + 10;
// Pitch confidence after an onset (its vowel, 200 ms) against before it.
constexpr std::ptrdiff_t kVoicingAfter = 25;
constexpr std::ptrdiff_t kVoicingBefore = 8;

std::size_t Bin(float hz) {
  return std::clamp<std::size_t>(static_cast<std::size_t>(std::lround(hz / kBinHz)), 1, kFrameBins);
}

// The Hann window's own autocorrelation, 1 at lag 0: a perfectly periodic
// sound's autocorrelation falls off by this much over one period.
std::vector<float> HannCorrelation(std::size_t lags) {
  std::vector<double> hann(kFrameSize);
  for (std::size_t i = 0; i < kFrameSize; ++i) {
    hann[i] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / kFrameSize);
  }
  std::vector<float> correlation(lags);
  double at_zero = 0;
  for (std::size_t lag = 0; lag < lags; ++lag) {
    double sum = 0;
    for (std::size_t i = 0; i + lag < kFrameSize; ++i) sum += hann[i] * hann[i + lag];
    if (lag == 0) at_zero = sum;
    correlation[lag] = static_cast<float>(sum / at_zero);
  }
  return correlation;
}

}  // namespace

VoiceOnsetDetector::VoiceOnsetDetector(const OnsetSettings& settings)
    : settings_(settings),
      low_bin_(Bin(settings.low_hz)),
      high_bin_(std::max(Bin(settings.high_hz), low_bin_ + 1)),
      half_frames_(static_cast<std::size_t>(std::max(settings.harmonic_frames, 1) / 2)),
      sustain_frames_(std::min(static_cast<std::size_t>(std::max(settings.sustain_frames, 0)), half_frames_ + 1)),
      autocorrelation_fft_(kFrameSize),
      autocorrelation_(kFrameSize),
      window_correlation_(HannCorrelation(kLongestPeriod + 1)) {
  // Silence before the song, so frame 0 has a full time median.
  recent_.assign(half_frames_, std::vector<float>(high_bin_ - low_bin_, 0.0F));
  over_time_.resize(high_bin_ - low_bin_);
  for (SortedWindow& window : over_time_) {
    for (std::size_t i = 0; i < half_frames_; ++i) window.Insert(0);
  }
  if (WidensBins()) widest_ = recent_;
  std::size_t part = 0;
  for (std::size_t k = low_bin_; k < high_bin_; ++k) {
    while (part < std::size(kPartEdgesHz) && static_cast<double>(k) * kBinHz >= kPartEdgesHz[part]) ++part;
    part_of_bin_.push_back(part);
  }
  parts_.resize(part_of_bin_.back() + 1);
}

void VoiceOnsetDetector::Consume(const SpectralFrame& frame) {
  std::vector<float> centre(high_bin_ - low_bin_);
  for (std::size_t k = low_bin_; k < high_bin_; ++k) {
    centre[k - low_bin_] = std::max(0.0F, frame.mid[k] - settings_.side_weight * frame.side[k]);
  }
  ++frames_in_;
  Push(std::move(centre));
}

void VoiceOnsetDetector::Finish() {
  const std::size_t bins = high_bin_ - low_bin_;
  while (parts_.front().size() < frames_in_) Push(std::vector<float>(bins, 0.0F));
  PickOnsets();
}

// Keeps the centre spectrum and, where holding reaches across bins, its
// widest neighbour bin by bin (a voice's harmonic glides across bins as its
// pitch moves), and processes the middle frame once the frames after it are
// in.
void VoiceOnsetDetector::Push(std::vector<float> centre) {
  if (WidensBins()) {
    const auto reach = static_cast<std::size_t>(std::max(settings_.sustain_bins, 0));
    std::vector<float> widest(centre.size());
    for (std::size_t k = 0; k < centre.size(); ++k) {
      const auto from = centre.begin() + static_cast<std::ptrdiff_t>(k > reach ? k - reach : 0);
      const auto to = centre.begin() + static_cast<std::ptrdiff_t>(std::min(centre.size(), k + reach + 1));
      widest[k] = *std::max_element(from, to);
    }
    widest_.push_back(std::move(widest));
  }
  for (std::size_t k = 0; k < centre.size(); ++k) over_time_[k].Insert(centre[k]);
  recent_.push_back(std::move(centre));
  if (recent_.size() < 2 * half_frames_ + 1) return;
  ProcessMiddleFrame();
  for (std::size_t k = 0; k < over_time_.size(); ++k) over_time_[k].Erase(recent_.front()[k]);
  recent_.pop_front();
  if (!widest_.empty()) widest_.pop_front();
}

// The middle frame's level in dB: of its harmonic part where asked (the
// time median H, weighed by the soft mask H^2 / (H^2 + P^2)), no more than
// the least it holds over the sustain frames from here, and its pitch
// confidence. The mask goes on H, not on the frame itself: a held note's
// frames jitter by a few dB from frame to frame, their median does not.
void VoiceOnsetDetector::ProcessMiddleFrame() {
  const std::vector<float>& centre = recent_[half_frames_];
  // Each bin on its own holds what it holds in the frames themselves.
  const std::deque<std::vector<float>>& held = WidensBins() ? widest_ : recent_;
  const std::size_t bins = centre.size();
  const auto half_bins = static_cast<std::size_t>(std::max(settings_.percussive_bins, 1) / 2);
  std::vector<double> energy(parts_.size(), 0.0);
  // The frequency median slides along the bins: bins k - half_bins to
  // k + half_bins, fewer at the band's edges.
  over_bins_.Clear();
  for (std::size_t k = 0; k < std::min(bins, half_bins); ++k) over_bins_.Insert(centre[k]);
  for (std::size_t k = 0; k < bins; ++k) {
    if (k + half_bins < bins) over_bins_.Insert(centre[k + half_bins]);
    if (k > half_bins) over_bins_.Erase(centre[k - half_bins - 1]);
    float value = centre[k];
    if (settings_.harmonic_only) {
      const float harmonic = over_time_[k].Median();
      const float percussive = over_bins_.Median();
      const float h2 = harmonic * harmonic;
      const float p2 = percussive * percussive;
      value = h2 + p2 > 0 ? harmonic * h2 / (h2 + p2) : 0.0F;
    }
    for (std::size_t j = half_frames_; j < half_frames_ + sustain_frames_; ++j) {
      value = std::min(value, held[j][k]);
    }
    energy[part_of_bin_[k]] += static_cast<double>(value) * value;
  }
  for (std::size_t part = 0; part < parts_.size(); ++part) {
    parts_[part].push_back(std::max(kSilenceDb, static_cast<float>(10 * std::log10(energy[part] + 1e-30))));
  }
  voicing_.push_back(settings_.voicing_weight > 0 ? Voicing(centre) : 0.0F);
}

// The autocorrelation of the band's centre signal, from its power spectrum,
// at the strongest lag of a voice's period, against a periodic sound's.
float VoiceOnsetDetector::Voicing(const std::vector<float>& centre) {
  std::fill(autocorrelation_.begin(), autocorrelation_.end(), std::complex<float>{});
  for (std::size_t k = 0; k < centre.size(); ++k) {
    const float power = centre[k] * centre[k];
    const std::size_t bin = k + low_bin_;
    autocorrelation_[bin] = power;
    if (bin > 0 && bin < kFrameSize / 2) autocorrelation_[kFrameSize - bin] = power;
  }
  autocorrelation_fft_.Forward(autocorrelation_);
  const float at_zero = autocorrelation_[0].real();
  if (at_zero <= 0) return 0;
  float best = 0;
  for (std::size_t lag = kShortestPeriod; lag <= kLongestPeriod; ++lag) {
    best = std::max(best, autocorrelation_[lag].real() / (at_zero * window_correlation_[lag]));
  }
  return std::clamp(best, 0.0F, 1.0F);
}

float VoiceOnsetDetector::VoicingRise(std::ptrdiff_t start) const {
  const auto frames = static_cast<std::ptrdiff_t>(voicing_.size());
  float after = 0;
  for (std::ptrdiff_t i = start; i < std::min(frames, start + kVoicingAfter); ++i) {
    after = std::max(after, voicing_[static_cast<std::size_t>(i)]);
  }
  float before = 0;
  for (std::ptrdiff_t i = std::max<std::ptrdiff_t>(0, start - kVoicingBefore); i < start - 1; ++i) {
    before = std::max(before, voicing_[static_cast<std::size_t>(i)]);
  }
  return std::clamp(after - before, 0.0F, 1.0F);
}

// Where a part's level leaves its floor and goes on to climb rise_db: the
// start of a word, its consonant or nasal as much as its vowel. Strength is
// the climb in dB.
void VoiceOnsetDetector::FindRises(const std::vector<float>& levels, const std::vector<float>& loudest,
                                   std::vector<Onset>& found) const {
  const auto frames = static_cast<std::ptrdiff_t>(levels.size());
  const auto level = [&levels](std::ptrdiff_t t) { return levels[static_cast<std::size_t>(t)]; };
  for (std::ptrdiff_t t = 1; t < frames; ++t) {
    const auto floor_from = levels.begin() + std::max<std::ptrdiff_t>(0, t - std::max(settings_.floor_frames, 1));
    const float floor = *std::min_element(floor_from, levels.begin() + t);
    if (level(t) < floor + kLeftFloorDb || level(t - 1) >= floor + kLeftFloorDb) continue;
    const auto top_at = std::max_element(levels.begin() + t, levels.begin() + std::min(frames, t + kRiseFrames + 1));
    const float top = *top_at;
    if (top - floor < settings_.rise_db || top < kQuietestTopDb ||
        top < loudest[static_cast<std::size_t>(top_at - levels.begin())] - kBelowLoudestDb) {
      continue;
    }
    std::ptrdiff_t start = t;
    while (level(start) < top - kBelowTopDb) ++start;
    const double ms = static_cast<double>(start) * kFrameHopMs + kLeadMs;
    found.push_back({std::max<std::int64_t>(0, std::llround(ms)), top - floor, VoicingRise(start)});
  }
}

// How far the held parts fall around an onset at ms: the lowest any part
// drops, 0 when none does.
float VoiceOnsetDetector::Dip(std::int64_t ms) const {
  const auto at = static_cast<std::ptrdiff_t>(std::lround((static_cast<double>(ms) - kLeadMs) / kFrameHopMs));
  float dip = 0;
  for (const std::vector<float>& part : parts_) {
    const auto frames = static_cast<std::ptrdiff_t>(part.size());
    if (at - kBaseFrames - 1 < 0 || at - 1 + kDipFrames > frames) continue;
    const auto level = [&part](std::ptrdiff_t t) { return part[static_cast<std::size_t>(t)]; };
    float base = 0;
    for (std::ptrdiff_t t = at - kBaseFrames - 1; t < at - 1; ++t) base += level(t) / kBaseFrames;
    if (base < kHeldAboveDb) continue;
    for (std::ptrdiff_t t = at - 1; t < at - 1 + kDipFrames; ++t) dip = std::min(dip, level(t) - base);
  }
  return dip;
}

// The rises of all parts, in time order; rises within merge_ms of an earlier
// one are that one, as strong as the stronger. Strengths are scaled so the song's 90th
// percentile reads 1.
void VoiceOnsetDetector::PickOnsets() {
  std::vector<float> loudest = parts_.front();
  for (const std::vector<float>& part : parts_) {
    for (std::size_t t = 0; t < part.size(); ++t) loudest[t] = std::max(loudest[t], part[t]);
  }
  std::vector<Onset> rises;
  for (const std::vector<float>& part : parts_) FindRises(part, loudest, rises);
  std::sort(rises.begin(), rises.end(), [](const Onset& l, const Onset& r) { return l.ms < r.ms; });
  for (const Onset& rise : rises) {
    if (!onsets_.empty() && static_cast<double>(rise.ms - onsets_.back().ms) < settings_.merge_ms) {
      onsets_.back().strength = std::max(onsets_.back().strength, rise.strength);
      onsets_.back().voicing = std::max(onsets_.back().voicing, rise.voicing);
      continue;
    }
    onsets_.push_back(rise);
  }
  if (onsets_.empty()) return;
  for (Onset& onset : onsets_) onset.dip_db = Dip(onset.ms);
  std::vector<float> strengths;
  for (const Onset& onset : onsets_) strengths.push_back(onset.strength);
  const auto typical = strengths.begin() + static_cast<std::ptrdiff_t>(0.9 * static_cast<double>(strengths.size() - 1));
  std::nth_element(strengths.begin(), typical, strengths.end());
  for (Onset& onset : onsets_) onset.strength /= *typical;
}

}  // namespace analysis
