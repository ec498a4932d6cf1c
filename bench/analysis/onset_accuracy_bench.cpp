// How close stamps come to the true start of a sound: raw presses, presses
// with the measured lag taken off, and those snapped to the nearest onset.
// Fixtures, made here: (a) 40 tone bursts at random gaps; (b) Mandarin
// syllables spoken by espeak-ng (cmn voice) at known times over a synthetic
// bed of sustained chords and a beat; (c) (b) stamped at 0.5x speed; (d) held
// tones and chords with no onset after their start, as WAV, Ogg, MP3 and
// WMA; (e) a tone burst as MP3, WAV, WMA and ASF; (d) and (e) decoded as the
// app decodes songs. Presses are the true onset plus a reaction drawn from
// N(200 ms, 40 ms), in real time, so at 0.5x they land half as far into the
// song. First aubio's methods are tried at several thresholds and hops; the
// one to use meets the goals on (a), fires at most once a minute on (d),
// finds (e) within 30 ms in every format, beats compensation alone in the
// median on (b), and has the lowest sum of median and 95th percentile of
// snapped stamps on (b). The error table then measures
// analysis::OnsetSettings{}, what the app runs, and says whether it is the
// one chosen. Goals: compensated median <= 40 ms; compensated + snapped
// median <= 10 ms and p95 <= 40 ms on (a), a clear gain over compensation
// alone on (b).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/onset_detector.h"
#include "analysis/onset_snap.h"
#include "bench/analysis/encoded_burst.h"
#include "bench/analysis/run_tool.h"
#include "bench/analysis/sustained_sound.h"
#include "lyrics/lag_estimate.h"

namespace {

namespace fs = std::filesystem;
using Samples = std::vector<float>;
using Times = std::vector<std::int64_t>;
constexpr double kPi = 3.14159265358979323846;
constexpr int kRate = analysis::kSampleRate;
constexpr int kTrials = 25;  // press draws per onset
constexpr int kSustainedSeconds = 20;
// A held sound's own start, delayed by up to an MP3 decoder's padding, is a
// true onset; any later one is false.
constexpr std::int64_t kSustainedStartMs = 150;
// At most one false onset a minute of held sound.
constexpr double kFalseOnsetsPerMinuteGoal = 1;
// WMA smears a burst's attack into a pre-echo some 40 dB down that starts up
// to 40 ms before the tone: an onset there puts a snapped stamp early.
constexpr double kBurstErrorGoalMs = 30;

std::size_t At(double ms) { return static_cast<std::size_t>(ms * kRate / 1000.0); }

struct Track {
  Samples samples;
  Times onsets_ms;  // the truth
};

// (a): 80 ms bursts of 1 kHz, 2 ms attack, 0.7-1.8 s apart.
Track ToneTrack(std::mt19937& random) {
  std::uniform_real_distribution<double> gap(700, 1800);
  Track track;
  double at = 1000;
  for (int i = 0; i < 40; ++i, at += gap(random)) track.onsets_ms.push_back(std::llround(at));
  track.samples.assign(At(at + 1000), 0.0F);
  for (const std::int64_t onset : track.onsets_ms) {
    for (std::size_t i = 0; i < At(80); ++i) {
      const double attack = std::min(1.0, static_cast<double>(i) / static_cast<double>(At(2)));
      track.samples[At(static_cast<double>(onset)) + i] +=
          static_cast<float>(0.5 * attack * std::sin(2 * kPi * 1000 * static_cast<double>(i) / kRate));
    }
  }
  return track;
}

// 16-bit mono PCM from a WAV file sox wrote.
Samples ReadWav(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t data = bytes.find("data");
  if (data == std::string::npos) throw std::runtime_error("no audio in " + path.string());
  Samples samples;
  for (std::size_t i = data + 8; i + 1 < bytes.size(); i += 2) {
    const auto value = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                                 (static_cast<unsigned char>(bytes[i + 1]) << 8));
    samples.push_back(static_cast<float>(value) / 32768.0F);
  }
  return samples;
}

// One syllable as espeak-ng says it, at kRate, scaled to a 0.5 peak.
Samples Syllable(const fs::path& dir, const std::string& text, int index) {
  const fs::path spoken = dir / ("syllable" + std::to_string(index) + ".wav");
  const fs::path resampled = dir / ("syllable" + std::to_string(index) + "_16k.wav");
  bench::RunTool("espeak-ng -v cmn -w '" + spoken.string() + "' '" + text + "'");
  bench::RunTool("sox '" + spoken.string() + "' -r " + std::to_string(kRate) + " -c 1 -b 16 '" +
      resampled.string() + "' norm -6");
  return ReadWav(resampled);
}

// Where a sound starts: its first sample above -34 dBFS.
std::size_t SoundStart(const Samples& sound) {
  const auto found = std::find_if(sound.begin(), sound.end(), [](float s) { return std::fabs(s) > 0.02F; });
  return static_cast<std::size_t>(found - sound.begin());
}

// Sustained triads changing every 2 s, a kick on each beat at 120 bpm, a
// hi-hat on each half beat, a snare on beats 2 and 4: about 12 dB under the
// voice, as pop vocals sit over their backing.
void AddBed(Samples& mix, std::mt19937& random) {
  const double chords[4][3] = {{130.8, 164.8, 196.0}, {110.0, 130.8, 164.8}, {87.3, 110.0, 130.8}, {98.0, 123.5, 146.8}};
  std::normal_distribution<double> noise(0, 1);
  for (std::size_t i = 0; i < mix.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const auto chord = static_cast<std::size_t>(t / 2) % 4;
    const double into_chord = std::fmod(t, 2.0);
    double value = 0;
    for (const double f : chords[chord]) value += std::sin(2 * kPi * f * t) + 0.3 * std::sin(4 * kPi * f * t);
    value *= 0.02 * std::min(1.0, into_chord / 0.03);
    const double into_beat = std::fmod(t, 0.5);
    const double into_half = std::fmod(t, 0.25);
    value += 0.25 * std::exp(-into_beat / 0.04) * std::sin(2 * kPi * 55 * into_beat);
    value += 0.03 * std::exp(-into_half / 0.01) * noise(random);
    if (static_cast<int>(t / 0.5) % 2 == 1) value += 0.08 * std::exp(-into_beat / 0.05) * noise(random);
    mix[i] += static_cast<float>(value);
  }
}

// (b): 40 syllables 0.9-2.0 s apart over the bed.
Track VoiceTrack(const fs::path& dir, std::mt19937& random) {
  const char* texts[] = {"妈", "爸", "大", "他", "那", "拉", "卡", "哈", "沙", "啊", "发", "家"};
  std::vector<Samples> syllables;
  for (int i = 0; i < 12; ++i) syllables.push_back(Syllable(dir, texts[i], i));
  std::uniform_real_distribution<double> gap(900, 2000);
  Track track;
  std::vector<std::pair<std::size_t, const Samples*>> placed;
  double at = 1000;
  for (int i = 0; i < 40; ++i, at += gap(random)) {
    const Samples& syllable = syllables[static_cast<std::size_t>(i) % syllables.size()];
    placed.emplace_back(At(at), &syllable);
    track.onsets_ms.push_back(std::llround(at + 1000.0 * static_cast<double>(SoundStart(syllable)) / kRate));
  }
  track.samples.assign(At(at + 2000), 0.0F);
  for (const auto& [start, syllable] : placed) {
    for (std::size_t i = 0; i < syllable->size() && start + i < track.samples.size(); ++i) {
      track.samples[start + i] += (*syllable)[i];
    }
  }
  AddBed(track.samples, random);
  return track;
}

Times DetectOnsets(const Samples& samples, const analysis::OnsetSettings& settings) {
  analysis::OnsetDetector detector(settings);
  detector.Consume(samples);
  detector.Finish();
  return detector.OnsetsMs();
}

// The lag a simulated calibration measures: 16 clicks 0.7-1.8 s apart.
std::int64_t CalibratedLag(std::mt19937& random) {
  std::uniform_real_distribution<double> gap(700, 1800);
  std::normal_distribution<double> lag(200, 40);
  Times clicks, presses;
  double at = 1000;
  for (int i = 0; i < 16; ++i, at += gap(random)) {
    clicks.push_back(std::llround(at));
    presses.push_back(std::llround(at + lag(random)));
  }
  return lyrics::EstimateLag(lyrics::PairPressesWithClicks(clicks, presses)).lag_ms.value_or(0);
}

struct Errors {
  std::vector<double> raw, compensated, snapped;
};

Errors Stamp(const Track& track, const Times& onsets, double speed, std::int64_t lag_ms, std::mt19937& random) {
  std::normal_distribution<double> reaction(200, 40);
  Errors errors;
  for (int trial = 0; trial < kTrials; ++trial) {
    for (const std::int64_t truth : track.onsets_ms) {
      const std::int64_t press = truth + std::llround(reaction(random) * speed);
      const std::int64_t compensated = lyrics::CompensatedStampMs(press, lag_ms, speed);
      const std::int64_t snapped = analysis::SnapToOnset(compensated, onsets);
      errors.raw.push_back(std::fabs(static_cast<double>(press - truth)));
      errors.compensated.push_back(std::fabs(static_cast<double>(compensated - truth)));
      errors.snapped.push_back(std::fabs(static_cast<double>(snapped - truth)));
    }
  }
  return errors;
}

double Percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

// Onsets a minute past the start of sounds that have no other onset.
double FalseOnsetsPerMinute(const std::vector<bench::SustainedSound>& sounds, const analysis::OnsetSettings& settings) {
  double false_onsets = 0, seconds = 0;
  for (const bench::SustainedSound& sound : sounds) {
    const Times onsets = DetectOnsets(sound.samples, settings);
    false_onsets += static_cast<double>(
        std::count_if(onsets.begin(), onsets.end(), [](std::int64_t at) { return at > kSustainedStartMs; }));
    seconds += static_cast<double>(sound.samples.size()) / kRate;
  }
  return 60 * false_onsets / seconds;
}

// The largest distance, over the formats, from the burst's first onset to
// where it sounds; a format with no onset counts as the whole song.
double WorstBurstErrorMs(const std::vector<bench::EncodedBurst>& bursts, const analysis::OnsetSettings& settings) {
  double worst = 0;
  for (const bench::EncodedBurst& burst : bursts) {
    const Times onsets = DetectOnsets(burst.samples, settings);
    const double error = onsets.empty() ? static_cast<double>(burst.samples.size()) / analysis::kSamplesPerMs
                                        : std::fabs(static_cast<double>(onsets.front() - burst.sounding_ms));
    worst = std::max(worst, error);
  }
  return worst;
}

struct Fixtures {
  Track tone, voice;
  std::vector<bench::SustainedSound> sustained;
  std::vector<bench::EncodedBurst> bursts;
};

struct Candidate {
  analysis::OnsetSettings settings;
  double tone_median = 0, tone_p95 = 0, voice_median = 0, voice_p95 = 0, voice_rate = 0, false_per_minute = 0;
  double voice_compensated_median = 0, burst_error_ms = 0;

  // Snapping gains on (b) only when its median beats compensation alone.
  bool MeetsGoals() const {
    return tone_median <= 10 && tone_p95 <= 40 && false_per_minute <= kFalseOnsetsPerMinuteGoal &&
           burst_error_ms <= kBurstErrorGoalMs && voice_median < voice_compensated_median;
  }
};

Candidate Measure(const analysis::OnsetSettings& settings, const Fixtures& fixtures, std::int64_t lag_ms) {
  const Track& tone = fixtures.tone;
  const Track& voice = fixtures.voice;
  Candidate candidate{settings};
  const Times voice_onsets = DetectOnsets(voice.samples, settings);
  std::mt19937 draws(7);
  const Errors a = Stamp(tone, DetectOnsets(tone.samples, settings), 1.0, lag_ms, draws);
  const Errors b = Stamp(voice, voice_onsets, 1.0, lag_ms, draws);
  candidate.tone_median = Percentile(a.snapped, 0.5);
  candidate.tone_p95 = Percentile(a.snapped, 0.95);
  candidate.voice_median = Percentile(b.snapped, 0.5);
  candidate.voice_p95 = Percentile(b.snapped, 0.95);
  candidate.voice_compensated_median = Percentile(b.compensated, 0.5);
  candidate.voice_rate = static_cast<double>(voice_onsets.size()) * kRate / static_cast<double>(voice.samples.size());
  candidate.false_per_minute = FalseOnsetsPerMinute(fixtures.sustained, settings);
  candidate.burst_error_ms = WorstBurstErrorMs(fixtures.bursts, settings);
  return candidate;
}

bool SameSettings(const analysis::OnsetSettings& l, const analysis::OnsetSettings& r) {
  return std::tie(l.method, l.threshold, l.hop_size, l.buffer_size) ==
         std::tie(r.method, r.threshold, r.hop_size, r.buffer_size);
}

void PrintCandidate(const Candidate& c) {
  std::printf("%-9s %9.1f %5d | %5.0f / %5.0f ms | %5.0f / %5.0f ms %6.1f | %7.1f | %6.0f ms\n",
              c.settings.method.c_str(), c.settings.threshold, c.settings.hop_size, c.tone_median, c.tone_p95,
              c.voice_median, c.voice_p95, c.voice_rate, c.false_per_minute, c.burst_error_ms);
}

std::vector<Candidate> MeasureCandidates(const Fixtures& fixtures, std::int64_t lag_ms) {
  std::printf("%-9s %9s %5s | %-14s | %-14s %6s | %s | %s\n", "method", "threshold", "hop", "(a) snapped",
              "(b) snapped", "(b)/s", "(d) false/min", "(e) worst");
  std::vector<Candidate> candidates;
  for (const char* method : {"hfc", "complex", "energy", "specflux", "phase", "kl", "mkl", "specdiff"}) {
    for (const int hop : {128, 256}) {
      for (const float threshold : {0.0F, 0.5F, 0.7F, 1.0F}) {
        const analysis::OnsetSettings settings{
            .method = method, .buffer_size = 4 * hop, .hop_size = hop, .threshold = threshold};
        candidates.push_back(Measure(settings, fixtures, lag_ms));
        PrintCandidate(candidates.back());
      }
    }
  }
  return candidates;
}

// Goals met first, then the lowest sum of snapped median and p95 on (b): the
// typical stamp and the tail both count.
const Candidate& Best(const std::vector<Candidate>& candidates) {
  return *std::min_element(candidates.begin(), candidates.end(), [](const Candidate& l, const Candidate& r) {
    return std::make_tuple(!l.MeetsGoals(), l.voice_median + l.voice_p95) <
           std::make_tuple(!r.MeetsGoals(), r.voice_median + r.voice_p95);
  });
}

void PrintErrorTable(const Fixtures& fixtures, const analysis::OnsetSettings& settings, std::int64_t lag_ms) {
  const Track& tone = fixtures.tone;
  const Track& voice = fixtures.voice;
  std::printf("%-22s | %-15s | %-15s | %-15s\n", "fixture", "raw med / p95", "comp med / p95", "snap med / p95");
  const struct {
    const char* name;
    const Track* track;
    double speed;
  } rows[] = {{"(a) tones", &tone, 1.0}, {"(b) voice over bed", &voice, 1.0}, {"(c) voice at 0.5x", &voice, 0.5}};
  for (const auto& row : rows) {
    std::mt19937 draws(11);
    const Errors e = Stamp(*row.track, DetectOnsets(row.track->samples, settings), row.speed, lag_ms, draws);
    std::printf("%-22s | %5.0f / %5.0f ms | %5.0f / %5.0f ms | %5.0f / %5.0f ms\n", row.name, Percentile(e.raw, 0.5),
                Percentile(e.raw, 0.95), Percentile(e.compensated, 0.5), Percentile(e.compensated, 0.95),
                Percentile(e.snapped, 0.5), Percentile(e.snapped, 0.95));
  }
  std::printf("\n%-26s | %s\n", "(d) held sound", "false onsets/min");
  for (const bench::SustainedSound& sound : fixtures.sustained) {
    std::printf("%-26s | %6.1f\n", sound.name.c_str(), FalseOnsetsPerMinute({sound}, settings));
  }
  std::printf("\n%-26s | %s\n", "(e) burst", "first onset - sounding");
  for (const bench::EncodedBurst& burst : fixtures.bursts) {
    std::printf("%-26s | %6.0f ms\n", burst.format.c_str(), WorstBurstErrorMs({burst}, settings));
  }
}

}  // namespace

int main() {
  std::mt19937 random(20240611);
  const fs::path dir = fs::temp_directory_path() / "tarvelo-onset-accuracy";
  fs::create_directories(dir);
  Fixtures fixtures;
  fixtures.tone = ToneTrack(random);
  fixtures.voice = VoiceTrack(dir, random);
  fixtures.sustained = bench::MakeSustainedSounds(dir, kSustainedSeconds);
  fixtures.bursts = bench::MakeEncodedBursts(dir);
  const std::int64_t lag_ms = CalibratedLag(random);
  std::printf("calibrated lag: %lld ms\n\n", static_cast<long long>(lag_ms));

  const std::vector<Candidate> candidates = MeasureCandidates(fixtures, lag_ms);
  const Candidate& best = Best(candidates);
  const analysis::OnsetSettings app;
  std::printf("\nchosen: %s, threshold %.1f, hop %d (0: the method's default)%s\n", best.settings.method.c_str(),
              best.settings.threshold, best.settings.hop_size, best.MeetsGoals() ? "" : "; no candidate meets the goals");
  std::printf("the app runs: %s, threshold %.1f, hop %d: %s\n\n", app.method.c_str(), app.threshold, app.hop_size,
              SameSettings(app, best.settings) ? "the one chosen" : "NOT the one chosen");
  PrintErrorTable(fixtures, app, lag_ms);
  fs::remove_all(dir);
}
