/*
 * Builds a two-channel WAV with a spoken syllable in both channels and a synthetic drum kick in
 * the right one only. The voice comes from espeak-ng, is resampled by sox and read back as
 * samples; the kick is computed sample by sample. Both are added up as doubles and turned into
 * 16-bit values at the end. The two programs must be installed, as a failing command throws.
 */
#include "tests/playback/voice_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/playback/audio_fixtures.h"

namespace playback::fixtures {
namespace {

// Whole only while the sample rate is a multiple of 1000; 44100 would give 44 and place sounds
// early.
constexpr int kSamplesPerMs = kWavSampleRate / 1000;

void Run(const std::string& command) {
  if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
}

// The samples of a mono 16-bit WAV file sox wrote.
std::vector<std::int16_t> ReadWav(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t data = bytes.find("data");
  if (data == std::string::npos) throw std::runtime_error("no audio in " + path.string());
  std::vector<std::int16_t> samples;
  // Samples start 8 bytes after the chunk's name, past its 4-byte size. An odd last byte is
  // dropped.
  for (std::size_t i = data + 8; i + 1 < bytes.size(); i += 2) {
    // Low byte first. Going through unsigned char stops a byte above 127 from spreading its sign:
    // 0x34, 0xFF gives 0xFF34, or -204.
    samples.push_back(static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                                (static_cast<unsigned char>(bytes[i + 1]) << 8)));
  }
  return samples;
}

std::vector<std::int16_t> Spoken(const std::filesystem::path& dir) {
  const std::filesystem::path spoken = dir / "voice_spoken.wav";
  const std::filesystem::path resampled = dir / "voice_48k.wav";
  Run("espeak-ng -v cmn -w '" + spoken.string() + "' '妈'");
  // Peaks at -6 dB are about half of full scale, which leaves room for the kick on top.
  Run("sox '" + spoken.string() + "' -r " + std::to_string(kWavSampleRate) + " -c 1 -b 16 '" +
      resampled.string() + "' norm -6");
  std::vector<std::int16_t> samples = ReadWav(resampled);
  std::filesystem::remove(spoken);
  std::filesystem::remove(resampled);
  return samples;
}

// 150 ms sweeping 150 to 50 Hz after a 2 ms click, near full scale.
double Kick(std::size_t i, std::uint32_t& noise) {
  const double t = static_cast<double>(i) / kWavSampleRate;
  noise = noise * 1664525U + 1013904223U;
  // The top 24 bits divided by 2^23, less 1, give noise from -1 to just under 1.
  const double click = t < 0.002 ? static_cast<double>(noise >> 8) / static_cast<double>(1U << 23) - 1 : 0;
  const double sweep = 50 + 100 * std::exp(-t / 0.03);
  return std::exp(-t / 0.06) * (0.8 * std::sin(2 * std::numbers::pi * sweep * t) + 0.5 * click);
}

}  // namespace

void WriteVoiceAndKickWav(const std::filesystem::path& path, int voice_ms, int kick_ms, int length_ms) {
  const std::vector<std::int16_t> voice = Spoken(path.parent_path());
  // 655 is about 2% of full scale; quieter samples before it count as lead-in silence.
  const auto first = std::find_if(voice.begin(), voice.end(), [](std::int16_t s) { return std::abs(s) > 655; });
  const auto lead = static_cast<std::ptrdiff_t>(first - voice.begin());
  const auto frames = static_cast<std::size_t>(length_ms * kSamplesPerMs);
  std::vector<double> left(frames, 0.0);
  std::vector<double> right(frames, 0.0);
  // Shifts the voice so its first loud sample, not its file's start, falls at voice_ms. At 48
  // samples per ms, 100 ms and a lead of 960 give 3840, and sample 960 lands on 4800. The result
  // may be negative; the loop skips what falls outside.
  const std::ptrdiff_t voice_at = voice_ms * kSamplesPerMs - lead;
  for (std::size_t i = 0; i < voice.size(); ++i) {
    const std::ptrdiff_t at = voice_at + static_cast<std::ptrdiff_t>(i);
    if (at < 0 || at >= static_cast<std::ptrdiff_t>(frames)) continue;
    left[static_cast<std::size_t>(at)] += voice[i] / 32768.0;
    right[static_cast<std::size_t>(at)] += voice[i] / 32768.0;
  }
  // A fixed seed makes the click the same in every run.
  std::uint32_t noise = 1;
  for (std::size_t i = 0; i < static_cast<std::size_t>(150 * kSamplesPerMs); ++i) {
    const std::size_t at = static_cast<std::size_t>(kick_ms * kSamplesPerMs) + i;
    if (at < frames) right[at] += Kick(i, noise);
  }
  std::vector<std::int16_t> interleaved;
  for (std::size_t i = 0; i < frames; ++i) {
    for (const double sample : {left[i], right[i]}) {
      // Voice and kick may add up to more than 1, which would not fit 16 bits without the clamp.
      interleaved.push_back(static_cast<std::int16_t>(std::lround(32767 * std::clamp(sample, -1.0, 1.0))));
    }
  }
  WriteWavFile(path, interleaved, 2);
}

}  // namespace playback::fixtures
