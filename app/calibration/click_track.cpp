/*
 * Draws the click times for the calibration and renders them as a WAV file. Times are kept in
 * milliseconds and become sample indexes at kSampleRate, so a playback position in the file can be
 * compared directly with click_ms.
 */
#include "app/calibration/click_track.h"

#include <QCoreApplication>

#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <string>

namespace app {
namespace {

constexpr int kClicks = 16;
constexpr std::int64_t kLeadInMs = 1000;
constexpr std::int64_t kTailMs = 1000;
constexpr int kSampleRate = 44100;
// A 1.5 kHz burst dying away in 15 ms: its start is unmistakable.
constexpr double kClickHz = 1500.0;
constexpr double kClickMs = 15.0;

// Writes the lowest byte first whatever the byte order of the machine: 44100, or 0xAC44, in 4
// bytes comes out as 44 AC 00 00.
void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

std::vector<std::int16_t> Samples(const ClickTrack& track) {
  // The samples start as zeros, so the gaps between clicks are silent without further work.
  std::vector<std::int16_t> samples(static_cast<std::size_t>(track.length_ms * kSampleRate / 1000));
  const auto click_samples = static_cast<std::size_t>(kClickMs * kSampleRate / 1000);
  for (const std::int64_t click_ms : track.click_ms) {
    const auto start = static_cast<std::size_t>(click_ms * kSampleRate / 1000);
    for (std::size_t i = 0; i < click_samples && start + i < samples.size(); ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      // The burst decays by a factor of e every 3.75 ms, so at 15 ms about 2% is left and cutting
      // it off there is barely a step.
      const double envelope = std::exp(-t * 1000.0 / (kClickMs / 4));
      samples[start + i] =
          static_cast<std::int16_t>(26000.0 * envelope * std::sin(2 * std::numbers::pi * kClickHz * t));
    }
  }
  return samples;
}

}  // namespace

ClickTrack RandomClickTrack(std::mt19937& random) {
  std::uniform_int_distribution<std::int64_t> gap_ms(700, 1800);
  ClickTrack track;
  std::int64_t at_ms = kLeadInMs;
  for (int i = 0; i < kClicks; ++i) {
    track.click_ms.push_back(at_ms);
    at_ms += gap_ms(random);
  }
  // The length counts from the last click, so the gap drawn after it has no effect. With 15 gaps
  // of 700 to 1800 ms, a track lasts 12.5 to 29 s.
  track.length_ms = track.click_ms.back() + kTailMs;
  return track;
}

void WriteClickTrackWav(const ClickTrack& track, const std::filesystem::path& path) {
  const std::vector<std::int16_t> samples = Samples(track);
  const auto data_bytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for
  // the data chunk's header make 36.
  PutLittleEndian(out, 36 + data_bytes, 4);
  out.write("WAVEfmt ", 8);
  PutLittleEndian(out, 16, 4);                // format chunk size
  PutLittleEndian(out, 1, 2);                 // PCM
  PutLittleEndian(out, 1, 2);                 // mono
  PutLittleEndian(out, kSampleRate, 4);
  PutLittleEndian(out, kSampleRate * 2, 4);   // bytes a second
  PutLittleEndian(out, 2, 2);                 // bytes a frame
  PutLittleEndian(out, 16, 2);                // bits a sample
  out.write("data", 4);
  PutLittleEndian(out, data_bytes, 4);
  for (const std::int16_t sample : samples) PutLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
  if (!out) {
    throw std::runtime_error(
        QCoreApplication::translate("ClickTrack", "无法写入校准用的咔嗒声文件 %1")
            .arg(QString::fromStdString(path.string()))
            .toStdString());
  }
}

}  // namespace app
