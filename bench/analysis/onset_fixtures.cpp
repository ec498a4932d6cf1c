#include "bench/analysis/onset_fixtures.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <stdexcept>
#include <utility>

#include "analysis/sample_consumer.h"
#include "bench/analysis/run_tool.h"

namespace bench {
namespace {

namespace fs = std::filesystem;
using Samples = std::vector<float>;
constexpr double kPi = std::numbers::pi;
constexpr int kRate = analysis::kSampleRate;

std::size_t At(double ms) { return static_cast<std::size_t>(ms * kRate / 1000.0); }
double Ms(std::size_t samples) { return 1000.0 * static_cast<double>(samples) / kRate; }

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

// What espeak-ng (cmn) says for text, at kRate, scaled to a 0.5 peak.
// `options` adds speed or pitch ("-s 80 -p 40").
Samples Speak(const fs::path& dir, const std::string& text, const std::string& name, const std::string& options = "") {
  const fs::path spoken = dir / (name + ".wav");
  const fs::path resampled = dir / (name + "_16k.wav");
  RunTool("espeak-ng -v cmn " + options + " -w '" + spoken.string() + "' '" + text + "'");
  // -D: no dither, whose noise differs from run to run and moves a soft
  // consonant's start by a frame, so two runs of the bench disagree.
  RunTool("sox -D '" + spoken.string() + "' -r " + std::to_string(kRate) + " -c 1 -b 16 '" + resampled.string() +
      "' norm -6");
  return ReadWav(resampled);
}

// Where a sound starts: its first sample above `level`. (b) keeps -34 dBFS;
// the newer fixtures time from -40 dBFS, where a soft consonant's noise has
// begun.
std::size_t SoundStart(const Samples& sound, float level) {
  const auto found = std::find_if(sound.begin(), sound.end(), [level](float s) { return std::fabs(s) > level; });
  return static_cast<std::size_t>(found - sound.begin());
}
constexpr float kVoiceStartLevel = 0.02F;
constexpr float kSoftStartLevel = 0.01F;

// How loud an instrument is in the left and right channels.
struct Pan {
  double left = 1;
  double right = 1;
};

// Adds sound at a pan to mid and side.
void Put(OnsetTrack& track, std::size_t i, double sound, Pan pan) {
  track.mid[i] += static_cast<float>(sound * (pan.left + pan.right) / 2);
  if (!track.side.empty()) track.side[i] += static_cast<float>(sound * (pan.left - pan.right) / 2);
}

struct BedPans {
  Pan chords, kick, hat, snare;
};

// Sustained triads changing every 2 s, a kick on each beat at 120 bpm, a
// hi-hat on each half beat, a snare on beats 2 and 4: about 12 dB under the
// voice, as pop vocals sit over their backing.
void AddBed(OnsetTrack& track, std::mt19937& random, const BedPans& pans) {
  const double chords[4][3] = {{130.8, 164.8, 196.0}, {110.0, 130.8, 164.8}, {87.3, 110.0, 130.8}, {98.0, 123.5, 146.8}};
  std::normal_distribution<double> noise(0, 1);
  for (std::size_t i = 0; i < track.mid.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const auto chord = static_cast<std::size_t>(t / 2) % 4;
    const double into_chord = std::fmod(t, 2.0);
    double pad = 0;
    for (const double f : chords[chord]) pad += std::sin(2 * kPi * f * t) + 0.3 * std::sin(4 * kPi * f * t);
    Put(track, i, pad * 0.02 * std::min(1.0, into_chord / 0.03), pans.chords);
    const double into_beat = std::fmod(t, 0.5);
    const double into_half = std::fmod(t, 0.25);
    Put(track, i, 0.25 * std::exp(-into_beat / 0.04) * std::sin(2 * kPi * 55 * into_beat), pans.kick);
    Put(track, i, 0.03 * std::exp(-into_half / 0.01) * noise(random), pans.hat);
    if (static_cast<int>(t / 0.5) % 2 == 1) Put(track, i, 0.08 * std::exp(-into_beat / 0.05) * noise(random), pans.snare);
  }
}

// The band of (h) at 100 bpm, in the middle as most mixes keep drums and bass:
// sawtooth-like triads held a bar each, a plucked bass on each beat, a kick
// sweeping 150 to 50 Hz with a click, a snare on beats 2 and 4 and a bright
// hi-hat on every eighth.
void AddBand(OnsetTrack& track, std::mt19937& random) {
  constexpr double kBeat = 0.6;
  const double roots[4] = {110.0, 87.3, 130.8, 98.0};
  std::normal_distribution<double> noise(0, 1);
  double previous_noise = 0;
  for (std::size_t i = 0; i < track.mid.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const auto beat = static_cast<int>(t / kBeat);
    const double into_beat = t - beat * kBeat;
    const double into_eighth = std::fmod(t, kBeat / 2);
    const double root = roots[(beat / 4) % 4];
    const double into_bar = t - (beat / 4) * 4 * kBeat;
    double chord = 0;
    for (const double ratio : {2.0, 2.5, 3.0}) {
      for (int harmonic = 1; harmonic <= 4; ++harmonic) chord += std::sin(2 * kPi * root * ratio * harmonic * t) / harmonic;
    }
    double value = 0.012 * chord * std::min(1.0, into_bar / 0.05);
    value += 0.1 * std::exp(-into_beat / 0.3) * std::min(1.0, into_beat / 0.005) * std::sin(2 * kPi * root / 2 * t);
    const double sweep = 50 + 100 * std::exp(-into_beat / 0.03);
    value += 0.3 * std::exp(-into_beat / 0.08) * std::sin(2 * kPi * sweep * into_beat);
    const double white = noise(random);
    if (into_beat < 0.002) value += 0.15 * white;
    if (beat % 2 == 1) value += std::exp(-into_beat / 0.06) * (0.08 * white + 0.05 * std::sin(2 * kPi * 200 * into_beat));
    value += 0.04 * std::exp(-into_eighth / 0.015) * (white - previous_noise);
    previous_noise = white;
    track.mid[i] += static_cast<float>(value);
  }
}

// Adds sound to the middle of the track from sample `start` on.
void Place(OnsetTrack& track, const Samples& sound, std::size_t start) {
  for (std::size_t i = 0; i < sound.size() && start + i < track.mid.size(); ++i) track.mid[start + i] += sound[i];
}

std::vector<Samples> Syllables(const fs::path& dir, const std::vector<std::string>& texts, const std::string& name) {
  std::vector<Samples> made;
  for (std::size_t i = 0; i < texts.size(); ++i) made.push_back(Speak(dir, texts[i], name + std::to_string(i)));
  return made;
}

// 40 syllables, one after another 0.9-2.0 s apart from 1 s on (or, with
// `beat_ms`, each starting `after_beat_ms` past the beat nearest that time),
// timed from their first sample above `level`.
OnsetTrack SyllableTrack(const std::vector<Samples>& syllables, std::mt19937& random, float level, bool stereo,
                         double beat_ms = 0, double after_beat_ms = 0) {
  std::uniform_real_distribution<double> gap(900, 2000);
  OnsetTrack track;
  std::vector<std::pair<std::size_t, const Samples*>> placed;
  double at = 1000;
  for (int i = 0; i < 40; ++i, at += gap(random)) {
    const Samples& syllable = syllables[static_cast<std::size_t>(i) % syllables.size()];
    const double starts = Ms(SoundStart(syllable, level));
    const double start = beat_ms > 0 ? std::round(at / beat_ms) * beat_ms + after_beat_ms - starts : at;
    placed.emplace_back(At(start), &syllable);
    track.onsets_ms.push_back(std::llround(start + starts));
  }
  track.mid.assign(At(at + 2000), 0.0F);
  if (stereo) track.side.assign(track.mid.size(), 0.0F);
  for (const auto& [start, syllable] : placed) Place(track, *syllable, start);
  return track;
}

}  // namespace

OnsetTrack ToneTrack(std::mt19937& random) {
  std::uniform_real_distribution<double> gap(700, 1800);
  OnsetTrack track;
  double at = 1000;
  for (int i = 0; i < 40; ++i, at += gap(random)) track.onsets_ms.push_back(std::llround(at));
  track.mid.assign(At(at + 1000), 0.0F);
  for (const std::int64_t onset : track.onsets_ms) {
    for (std::size_t i = 0; i < At(80); ++i) {
      const double attack = std::min(1.0, static_cast<double>(i) / static_cast<double>(At(2)));
      track.mid[At(static_cast<double>(onset)) + i] +=
          static_cast<float>(0.5 * attack * std::sin(2 * kPi * 1000 * static_cast<double>(i) / kRate));
    }
  }
  return track;
}

OnsetTrack VoiceTrack(const fs::path& dir, std::mt19937& random) {
  const std::vector<Samples> syllables =
      Syllables(dir, {"妈", "爸", "大", "他", "那", "拉", "卡", "哈", "沙", "啊", "发", "家"}, "voice");
  OnsetTrack track = SyllableTrack(syllables, random, kVoiceStartLevel, false);
  AddBed(track, random, {});
  return track;
}

OnsetTrack StereoTrack(const fs::path& dir, std::mt19937& random) {
  const std::vector<Samples> syllables =
      Syllables(dir, {"妈", "爸", "大", "他", "那", "拉", "卡", "哈", "沙", "啊", "发", "家"}, "voice");
  OnsetTrack track = SyllableTrack(syllables, random, kVoiceStartLevel, true, 500, 60);
  const Pan left{1, 0.3};
  const Pan right{0.3, 1};
  AddBed(track, random, {.chords = left, .kick = right, .hat = right, .snare = left});
  return track;
}

OnsetTrack ConsonantTrack(const fs::path& dir, std::mt19937& random) {
  const std::vector<Samples> syllables = Syllables(
      dir, {"四", "说", "西", "飞", "好", "在", "从", "三", "深", "想", "风", "花", "走", "草"}, "consonant");
  OnsetTrack track = SyllableTrack(syllables, random, kSoftStartLevel, false);
  AddBed(track, random, {});
  return track;
}


OnsetTrack SungTrack(const fs::path& dir, std::mt19937& random) {
  const std::vector<std::string> phrases = {"我爱你啊",   "深深的爱", "说不出来", "风吹过海",   "想起那年夏天",
                                            "啊啊啊",     "在你身边", "花开的时候", "星星不说话", "慢慢地走"};
  constexpr double kBeatMs = 600;
  std::uniform_int_distribution<int> pitch(25, 85);
  std::uniform_real_distribution<double> offset(20, 100);
  std::uniform_real_distribution<double> rest(400, 1400);
  std::bernoulli_distribution early(0.5);
  std::vector<Samples> sung;
  for (std::size_t i = 0; i < phrases.size(); ++i) {
    sung.push_back(Speak(dir, phrases[i], "sung" + std::to_string(i), "-s 80 -p " + std::to_string(pitch(random))));
  }
  OnsetTrack track;
  std::vector<std::pair<std::size_t, const Samples*>> placed;
  double at = 1200;
  for (int i = 0; i < 24; ++i) {
    const Samples& phrase = sung[static_cast<std::size_t>(i) % sung.size()];
    const double beat = std::round(at / kBeatMs) * kBeatMs;
    const double start = beat + (early(random) ? -offset(random) : offset(random));
    const double starts = Ms(SoundStart(phrase, kSoftStartLevel));
    placed.emplace_back(At(start - starts), &phrase);
    track.onsets_ms.push_back(std::llround(start));
    at = start + Ms(phrase.size()) + rest(random);
  }
  track.mid.assign(At(at + 1000), 0.0F);
  for (const auto& [start, phrase] : placed) Place(track, *phrase, start);
  AddBand(track, random);
  return track;
}

}  // namespace bench
