// How close stamps come to the true start of a sound: raw presses, presses
// with the measured lag taken off, and those snapped to an onset, by the
// onsets Tarvelo found before (aubio's specdiff, the nearest within 150 ms)
// and by the voice onsets it finds now.
// Fixtures, made here: (a) 40 tone bursts at random gaps; (b) Mandarin
// syllables spoken by espeak-ng at known times over a bed of held chords and
// a beat; (c) (b) stamped at 0.5x speed; (d) held tones and chords with no
// onset after their start, as WAV, Ogg, MP3 and WMA; (e) a tone burst as
// MP3, WAV, WMA and ASF; (f) the syllables in the middle of a stereo mix whose
// instruments are panned, each 60 ms after a kick; (g) syllables that start
// with a consonant's noise (s, sh, x, f, h, z, c); (h) sung-like phrases over
// a band, each within 100 ms of a beat. (d) and (e) are decoded as the app
// decodes songs. Presses are the true onset plus a reaction drawn from
// N(200 ms, 40 ms), in real time, so at 0.5x they land half as far into the
// song; every voice fixture is stamped at 1x and 0.5x.
// The ideas are measured one by one, each row adding one to the row before;
// the one chosen meets the goals on every fixture (snapped median <= 10 ms
// and p95 no worse than compensation alone on every voice fixture; (a) <= 10
// / 40 ms; (d) at most one false onset a minute; (e) within 30 ms) with the
// lowest sum of median and p95 over the voice fixtures; when none does, one
// quiet on (d) comes first, then the one missing the fewest goals. The table then
// measures analysis::OnsetSettings{}, what the app runs, and says whether it
// is the one chosen.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/onset_settings.h"
#include "analysis/onset_snap.h"
#include "analysis/spectral_frames.h"
#include "analysis/voice_onsets.h"
#include "bench/analysis/aubio_onsets.h"
#include "bench/analysis/encoded_burst.h"
#include "bench/analysis/onset_fixtures.h"
#include "bench/analysis/onset_offsets.h"
#include "bench/analysis/run_tool.h"
#include "bench/analysis/sustained_sound.h"
#include "lyrics/lag_estimate.h"

namespace {

namespace fs = std::filesystem;
using analysis::OnsetSettings;
using bench::OnsetTrack;
using Onsets = std::vector<analysis::Onset>;
constexpr int kTrials = 25;  // press draws per onset
constexpr int kSustainedSeconds = 20;
// A held sound's own start, delayed by up to an MP3 decoder's padding, is a
// true onset; any later one is false.
constexpr std::int64_t kSustainedStartMs = 150;
// At most one false onset a minute of held sound (today's level).
constexpr double kFalseOnsetsPerMinuteGoal = 1;
// WMA smears a burst's attack into a pre-echo some 40 dB down that starts up
// to 40 ms before the tone: an onset there puts a snapped stamp early.
constexpr double kBurstErrorGoalMs = 30;

struct Calibration {
  std::int64_t lag_ms = 0;
  std::int64_t spread_ms = 0;
};

// What a simulated calibration measures: 16 clicks 0.7-1.8 s apart.
Calibration Calibrate(std::mt19937& random) {
  std::uniform_real_distribution<double> gap(700, 1800);
  std::normal_distribution<double> lag(200, 40);
  std::vector<std::int64_t> clicks, presses;
  double at = 1000;
  for (int i = 0; i < 16; ++i, at += gap(random)) {
    clicks.push_back(std::llround(at));
    presses.push_back(std::llround(at + lag(random)));
  }
  const lyrics::LagEstimate estimate = lyrics::EstimateLag(lyrics::PairPressesWithClicks(clicks, presses));
  return {estimate.lag_ms.value_or(0), estimate.spread_ms};
}

Onsets Detect(const std::vector<float>& mid, const std::vector<float>& side, const OnsetSettings& settings) {
  analysis::VoiceOnsetDetector detector(settings);
  analysis::SpectralFrames frames({&detector});
  frames.Consume({mid, side});
  frames.Finish();
  return detector.Onsets();
}

// Today's detector and rule: aubio's onsets, the nearest within 150 ms.
const OnsetSettings kToday{.prefer_voice = false, .min_window_ms = 150, .max_window_ms = 150};

Onsets DetectToday(const std::vector<float>& mid) {
  Onsets onsets;
  for (const std::int64_t ms : bench::AubioOnsetsMs(mid)) onsets.push_back({ms, 1, 1});
  return onsets;
}

struct Errors {
  std::vector<double> raw, compensated, snapped;
};

Errors Stamp(const OnsetTrack& track, const Onsets& onsets, double speed, const Calibration& calibration,
             const OnsetSettings& settings) {
  std::mt19937 draws(11);
  std::normal_distribution<double> reaction(200, 40);
  const analysis::SnapWindow window = analysis::WindowFor(settings, calibration.spread_ms, speed);
  Errors errors;
  for (int trial = 0; trial < kTrials; ++trial) {
    for (const std::int64_t truth : track.onsets_ms) {
      const std::int64_t press = truth + std::llround(reaction(draws) * speed);
      const std::int64_t compensated = lyrics::CompensatedStampMs(press, calibration.lag_ms, speed);
      const std::int64_t snapped = analysis::SnapToOnset(compensated, onsets, window, settings);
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

struct MedianP95 {
  double median = 0, p95 = 0;
};
MedianP95 Summary(const std::vector<double>& errors) { return {Percentile(errors, 0.5), Percentile(errors, 0.95)}; }

struct Fixtures {
  OnsetTrack tone;
  std::vector<std::pair<const char*, OnsetTrack>> voices;
  std::vector<bench::SustainedSound> sustained;
  std::vector<bench::EncodedBurst> bursts;
};

using Detector = std::function<Onsets(const std::vector<float>& mid, const std::vector<float>& side)>;

// Onsets a minute past the start of sounds that have no other onset.
double FalseOnsetsPerMinute(const std::vector<bench::SustainedSound>& sounds, const Detector& detect) {
  double false_onsets = 0, seconds = 0;
  for (const bench::SustainedSound& sound : sounds) {
    const Onsets onsets = detect(sound.samples.mid, sound.samples.side);
    false_onsets += static_cast<double>(std::count_if(
        onsets.begin(), onsets.end(), [](const analysis::Onset& at) { return at.ms > kSustainedStartMs; }));
    seconds += static_cast<double>(sound.samples.mid.size()) / analysis::kSampleRate;
  }
  return 60 * false_onsets / seconds;
}

// The largest distance, over the formats, from the burst's first onset to
// where it sounds; a format with no onset counts as the whole song.
double WorstBurstErrorMs(const std::vector<bench::EncodedBurst>& bursts, const Detector& detect) {
  double worst = 0;
  for (const bench::EncodedBurst& burst : bursts) {
    const Onsets onsets = detect(burst.samples.mid, burst.samples.side);
    const double error = onsets.empty() ? static_cast<double>(burst.samples.mid.size()) / analysis::kSamplesPerMs
                                        : std::fabs(static_cast<double>(onsets.front().ms - burst.sounding_ms));
    worst = std::max(worst, error);
  }
  return worst;
}

// One way of finding and choosing onsets, measured on every fixture.
struct Measured {
  std::string name;
  OnsetSettings settings;
  MedianP95 tone;
  std::vector<MedianP95> voice, compensated;  // per voice fixture, 1x then 0.5x
  double false_per_minute = 0, burst_error_ms = 0;

  // How many goals this misses: the tone fixture's, the held sounds', the
  // bursts', and each voice fixture's median and p95 at each speed.
  int GoalsMissed() const {
    int missed = (tone.median > 10 || tone.p95 > 40) + (false_per_minute > kFalseOnsetsPerMinuteGoal) +
                 (burst_error_ms > kBurstErrorGoalMs);
    for (std::size_t i = 0; i < voice.size(); ++i) {
      missed += (voice[i].median > 10) + (voice[i].p95 > compensated[i].p95);
    }
    return missed;
  }
  bool MeetsGoals() const { return GoalsMissed() == 0; }
  double VoiceSum() const {
    double sum = 0;
    for (const MedianP95& v : voice) sum += v.median + v.p95;
    return sum;
  }
};

Measured Measure(const std::string& name, const OnsetSettings& settings, const Detector& detect,
                 const Fixtures& fixtures, const Calibration& calibration) {
  Measured measured;
  measured.name = name;
  measured.settings = settings;
  measured.tone = Summary(Stamp(fixtures.tone, detect(fixtures.tone.mid, fixtures.tone.side), 1.0, calibration,
                                settings).snapped);
  for (const auto& [label, track] : fixtures.voices) {
    const Onsets onsets = detect(track.mid, track.side);
    for (const double speed : {1.0, 0.5}) {
      const Errors errors = Stamp(track, onsets, speed, calibration, settings);
      measured.voice.push_back(Summary(errors.snapped));
      measured.compensated.push_back(Summary(errors.compensated));
    }
  }
  measured.false_per_minute = FalseOnsetsPerMinute(fixtures.sustained, detect);
  measured.burst_error_ms = WorstBurstErrorMs(fixtures.bursts, detect);
  return measured;
}

Detector VoiceDetector(const OnsetSettings& settings) {
  return [settings](const std::vector<float>& mid, const std::vector<float>& side) {
    return Detect(mid, side, settings);
  };
}

void PrintHeader(const Fixtures& fixtures) {
  std::printf("%-34s | %-9s |", "snapped median / p95 ms", "(a)");
  for (const auto& [label, track] : fixtures.voices) std::printf(" %-9s %-9s |", label, "0.5x");
  std::printf(" %s\n", "(d)/min (e) ms");
}

void PrintRow(const Measured& m) {
  std::printf("%-34s | %4.0f %4.0f |", m.name.c_str(), m.tone.median, m.tone.p95);
  for (const MedianP95& v : m.voice) std::printf(" %4.0f %4.0f", v.median, v.p95);
  std::printf(" | %5.1f %5.0f %s\n", m.false_per_minute, m.burst_error_ms,
              m.MeetsGoals() ? "meets the goals" : ("misses " + std::to_string(m.GoalsMissed())).c_str());
}

// Each idea in turn, each row adding one to the row before, then variations
// of the last.
std::vector<Measured> MeasureIdeas(const Fixtures& fixtures, const Calibration& calibration) {
  std::vector<Measured> rows;
  PrintHeader(fixtures);
  const auto add = [&](const std::string& name, const OnsetSettings& settings, const Detector& detect) {
    rows.push_back(Measure(name, settings, detect, fixtures, calibration));
    PrintRow(rows.back());
  };
  add("today: aubio specdiff, nearest", kToday,
      [](const std::vector<float>& mid, const std::vector<float>&) { return DetectToday(mid); });
  // Every field set, so a row means the same whatever the app's settings.
  OnsetSettings s{.low_hz = 0, .high_hz = 8000, .side_weight = 0, .harmonic_only = false, .floor_frames = 8,
                  .sustain_frames = 0, .sustain_bins = 2, .merge_ms = 50, .prefer_voice = false, .dip_weight = 0,
                  .least_weight = 0,
                  .strength_power = 1, .clear_margin = 1, .window_per_spread = 2.0, .min_window_ms = 150, .max_window_ms = 150};
  add("level rise 0-8 kHz, nearest", s, VoiceDetector(s));
  s.low_hz = 150;
  s.high_hz = 5000;
  add("+ band 150 Hz-5 kHz", s, VoiceDetector(s));
  s.harmonic_only = true;
  add("+ harmonic part only", s, VoiceDetector(s));
  s.side_weight = 1;
  add("+ mid less side", s, VoiceDetector(s));
  s.prefer_voice = true;
  s.voicing_weight = 0;
  add("+ strongest, weighed by distance", s, VoiceDetector(s));
  s.min_window_ms = 40;
  add("+ window 2 spreads (40-150 ms)", s, VoiceDetector(s));
  s.side_weight = 3;
  add("+ mid less 3 sides (centre only)", s, VoiceDetector(s));
  s.window_per_spread = 1.75;
  add("+ window 1.75 spreads", s, VoiceDetector(s));
  s.least_weight = 0.2F;
  add("+ least weight 0.2", s, VoiceDetector(s));
  s.high_hz = 8000;
  add("+ band to 8 kHz", s, VoiceDetector(s));
  s.sustain_frames = 8;
  add("+ only what holds 64 ms", s, VoiceDetector(s));
  s.side_weight = 2;
  add("+ mid less 2 sides", s, VoiceDetector(s));
  s.strength_power = 0.5F;
  add("+ strength as its square root", s, VoiceDetector(s));
  s.clear_margin = 2;
  add("+ twice the runner-up's weight", s, VoiceDetector(s));
  s.sustain_bins = 0;
  add("+ holds in each bin on its own", s, VoiceDetector(s));
  s.sustain_frames = 4;
  add("+ holds 32 ms", s, VoiceDetector(s));
  s.dip_weight = 2.5F;
  add("+ less weight where held parts dip", s, VoiceDetector(s));
  s.clear_margin = 1.5F;
  add("+ 1.5 times the runner-up's weight", s, VoiceDetector(s));
  s.window_per_spread = 2.0;
  add("+ window 2 spreads", s, VoiceDetector(s));
  const auto vary = [&](const std::string& name, const std::function<void(OnsetSettings&)>& change) {
    OnsetSettings v = s;
    change(v);
    add("  " + name, v, VoiceDetector(v));
  };
  vary("window 1.75 spreads", [](OnsetSettings& v) { v.window_per_spread = 1.75; });
  vary("window 1.5 spreads", [](OnsetSettings& v) { v.window_per_spread = 1.5; });
  vary("least weight 0.3", [](OnsetSettings& v) { v.least_weight = 0.3F; });
  vary("mid less 3 sides", [](OnsetSettings& v) { v.side_weight = 3; });
  vary("strength as it is", [](OnsetSettings& v) { v.strength_power = 1; });
  vary("strength to the power 0.75", [](OnsetSettings& v) { v.strength_power = 0.75F; });
  vary("twice the runner-up's weight", [](OnsetSettings& v) { v.clear_margin = 2; });
  vary("3 times the runner-up's weight", [](OnsetSettings& v) { v.clear_margin = 3; });
  vary("floor 32 ms before", [](OnsetSettings& v) { v.floor_frames = 4; });
  vary("pitch confidence rise, weight 0.3", [](OnsetSettings& v) { v.voicing_weight = 0.3F; });
  vary("band to 5 kHz", [](OnsetSettings& v) { v.high_hz = 5000; });
  vary("rise 12 dB", [](OnsetSettings& v) { v.rise_db = 12; });
  vary("time median 9 frames", [](OnsetSettings& v) { v.harmonic_frames = 9; });
  vary("holds 64 ms", [](OnsetSettings& v) { v.sustain_frames = 8; });
  vary("holds 72 ms", [](OnsetSettings& v) { v.sustain_frames = 9; });
  vary("holds within 2 bins either side", [](OnsetSettings& v) { v.sustain_bins = 2; });
  vary("rises 20 ms apart are two", [](OnsetSettings& v) { v.merge_ms = 20; });
  vary("dip weight 1.5", [](OnsetSettings& v) { v.dip_weight = 1.5F; });
  vary("dip weight 3.5", [](OnsetSettings& v) { v.dip_weight = 3.5F; });
  return rows;
}

// Goals met first; short of that, quiet on held sounds (a false onset there
// moves a stamp for nothing), then the fewest goals missed, then the lowest
// sum over the voice fixtures.
const Measured& Best(const std::vector<Measured>& rows) {
  const auto rank = [](const Measured& m) {
    return std::make_tuple(!m.MeetsGoals(), m.false_per_minute > kFalseOnsetsPerMinuteGoal, m.GoalsMissed(),
                           m.VoiceSum());
  };
  return *std::min_element(rows.begin(), rows.end(),
                           [&rank](const Measured& l, const Measured& r) { return rank(l) < rank(r); });
}

void PrintSettings(const char* title, const OnsetSettings& s) {
  std::printf("%s: band %.0f-%.0f Hz, side weight %.1f, harmonic only %s (%d frames, %d bins), rise %.0f dB "
              "from a floor %d frames back, holding %d frames within %d bins, merged within %.0f ms, %s, "
              "voicing weight %.1f, dip weight %.1f, least weight %.1f, strength to %.2f, margin %.1f, window %.2f spreads in %lld-%lld ms\n",
              title, static_cast<double>(s.low_hz), static_cast<double>(s.high_hz), static_cast<double>(s.side_weight),
              s.harmonic_only ? "yes" : "no", s.harmonic_frames, s.percussive_bins, static_cast<double>(s.rise_db),
              s.floor_frames, s.sustain_frames, s.sustain_bins, s.merge_ms,
              s.prefer_voice ? "most voice-like" : "nearest", static_cast<double>(s.voicing_weight),
              static_cast<double>(s.dip_weight), static_cast<double>(s.least_weight), static_cast<double>(s.strength_power),
              static_cast<double>(s.clear_margin), s.window_per_spread, static_cast<long long>(s.min_window_ms),
              static_cast<long long>(s.max_window_ms));
}

void PrintErrorTable(const Fixtures& fixtures, const OnsetSettings& app, const Calibration& calibration) {
  std::printf("%-20s | %-13s | %-13s | %-13s | %-13s\n", "fixture", "raw med/p95", "comp med/p95", "today snapped",
              "voice snapped");
  const auto row = [&](const std::string& name, const OnsetTrack& track, double speed) {
    const Errors today = Stamp(track, DetectToday(track.mid), speed, calibration, kToday);
    const Errors now = Stamp(track, Detect(track.mid, track.side, app), speed, calibration, app);
    std::printf("%-20s | %5.0f / %5.0f | %5.0f / %5.0f | %5.0f / %5.0f | %5.0f / %5.0f\n", name.c_str(),
                Percentile(now.raw, 0.5), Percentile(now.raw, 0.95), Percentile(now.compensated, 0.5),
                Percentile(now.compensated, 0.95), Percentile(today.snapped, 0.5), Percentile(today.snapped, 0.95),
                Percentile(now.snapped, 0.5), Percentile(now.snapped, 0.95));
  };
  row("(a) tones", fixtures.tone, 1.0);
  for (const auto& [label, track] : fixtures.voices) {
    row(std::string(label), track, 1.0);
    row(std::string(label) + " at 0.5x", track, 0.5);
  }
  const Detector today = [](const std::vector<float>& mid, const std::vector<float>&) { return DetectToday(mid); };
  std::printf("\n%-26s | %-16s | %s\n", "(d) held sound", "today false/min", "voice false/min");
  for (const bench::SustainedSound& sound : fixtures.sustained) {
    std::printf("%-26s | %16.1f | %6.1f\n", sound.name.c_str(), FalseOnsetsPerMinute({sound}, today),
                FalseOnsetsPerMinute({sound}, VoiceDetector(app)));
  }
  std::printf("\n%-26s | %-16s | %s\n", "(e) burst", "today first onset", "voice first onset - sounding");
  for (const bench::EncodedBurst& burst : fixtures.bursts) {
    std::printf("%-26s | %13.0f ms | %6.0f ms\n", burst.format.c_str(), WorstBurstErrorMs({burst}, today),
                WorstBurstErrorMs({burst}, VoiceDetector(app)));
  }
}

// The app's row alone, and where its onsets sit against the true starts.
void MeasureApp(const Fixtures& fixtures, const Calibration& calibration) {
  const OnsetSettings app;
  PrintHeader(fixtures);
  PrintRow(Measure("the app", app, VoiceDetector(app), fixtures, calibration));
  std::printf("\nnearest onset - true start, ms, in bands from <-30, -30, -10, -5, 5, 10, >=30\n");
  for (const auto& [label, track] : fixtures.voices) {
    bench::PrintOnsetOffsets(label, track, Detect(track.mid, track.side, app));
  }
}

// For trying snapping by hand: (h) as a WAV file at `song`, and its phrase
// starts, one a line, beside it in `song`.txt.
void WriteSung(const fs::path& dir, const fs::path& song, std::mt19937& random) {
  const OnsetTrack sung = bench::SungTrack(dir, random);
  const fs::path raw = dir / "sung.f32";
  std::ofstream(raw, std::ios::binary)
      .write(reinterpret_cast<const char*>(sung.mid.data()), static_cast<std::streamsize>(sung.mid.size() * 4));
  bench::RunTool("sox -t f32 -r " + std::to_string(analysis::kSampleRate) + " -c 1 '" + raw.string() + "' -r 44100 -c 2 '" +
                 song.string() + "'");
  std::ofstream starts(song.string() + ".txt");
  for (const std::int64_t ms : sung.onsets_ms) starts << ms << '\n';
}

}  // namespace

// With "--write-sung SONG" it only writes (h) for trying by hand; with
// "--app" it measures only what the app runs, and tells where its onsets sit
// against each voice fixture's true starts.
int main(int argc, char* argv[]) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // rows show as they are measured
  std::mt19937 random(20240611);
  const fs::path dir = fs::temp_directory_path() / "tarvelo-onset-accuracy";
  fs::create_directories(dir);
  if (argc == 3 && std::string(argv[1]) == "--write-sung") {
    WriteSung(dir, argv[2], random);
    fs::remove_all(dir);
    return 0;
  }
  Fixtures fixtures;
  fixtures.tone = bench::ToneTrack(random);
  fixtures.voices.emplace_back("(b) voice", bench::VoiceTrack(dir, random));
  fixtures.sustained = bench::MakeSustainedSounds(dir, kSustainedSeconds);
  fixtures.bursts = bench::MakeEncodedBursts(dir);
  const Calibration calibration = Calibrate(random);
  fixtures.voices.emplace_back("(f) stereo", bench::StereoTrack(dir, random));
  fixtures.voices.emplace_back("(g) conson", bench::ConsonantTrack(dir, random));
  fixtures.voices.emplace_back("(h) sung", bench::SungTrack(dir, random));
  std::printf("calibrated lag: %lld ms, spread %lld ms\n\n", static_cast<long long>(calibration.lag_ms),
              static_cast<long long>(calibration.spread_ms));

  if (argc == 2 && std::string(argv[1]) == "--app") {
    MeasureApp(fixtures, calibration);
    fs::remove_all(dir);
    return 0;
  }
  const std::vector<Measured> rows = MeasureIdeas(fixtures, calibration);
  const Measured& best = Best(rows);
  const OnsetSettings app;
  std::printf("\nchosen: %s%s\n", best.name.c_str(), best.MeetsGoals() ? "" : " (no row meets the goals)");
  PrintSettings("the app runs", app);
  std::printf("which is %s\n\n", app == best.settings ? "the one chosen" : "NOT the one chosen");
  PrintErrorTable(fixtures, app, calibration);
  fs::remove_all(dir);
}
