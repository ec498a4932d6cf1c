#include "tests/playback/audio_fixtures.h"

#include <gst/gst.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "playback/gst_handles.h"

namespace playback::fixtures {
namespace {

// 1 ms buffers, so any whole number of milliseconds comes out exact.
constexpr int kSampleRate = 48000;
constexpr int kSamplesPerMs = kSampleRate / 1000;
constexpr GstClockTime kEncodeCeiling = 30 * GST_SECOND;

std::string EncoderDescription(AudioFormat format) {
  switch (format) {
    case AudioFormat::kMp3:
      // Constant bitrate: playbin's length estimate of an mp3 without a Xing
      // header is then right.
      return "lamemp3enc target=bitrate cbr=true bitrate=128";
    case AudioFormat::kWav:
      return "wavenc";
    case AudioFormat::kWma:
      // ffmpeg's packet size, common in real files; asf keeps asfmux's own.
      return "avenc_wmav2 ! asfmux packet-size=3200";
    case AudioFormat::kAsf:
      return "avenc_wmav2 ! asfmux";
    case AudioFormat::kMidi:
      break;
  }
  throw std::logic_error("no GStreamer encoder for this format");
}

void RunToEnd(GstElement* pipeline) {
  gst_element_set_state(pipeline, GST_STATE_PLAYING);
  playback::BusPtr bus(gst_element_get_bus(pipeline));
  playback::MessagePtr message(gst_bus_timed_pop_filtered(
      bus.get(), kEncodeCeiling, static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR)));
  if (!message) throw std::runtime_error("encoding a test tone did not finish");
  if (GST_MESSAGE_TYPE(message.get()) == GST_MESSAGE_ERROR) {
    GError* raw_error = nullptr;
    gst_message_parse_error(message.get(), &raw_error, nullptr);
    playback::ErrorPtr error(raw_error);
    throw std::runtime_error(std::string("encoding a test tone failed: ") + error->message);
  }
}

void EncodeTone(const std::filesystem::path& path, AudioFormat format, int duration_ms) {
  if (!gst_is_initialized()) gst_init(nullptr, nullptr);
  const std::string description =
      "audiotestsrc wave=sine freq=440 samplesperbuffer=" + std::to_string(kSamplesPerMs) +
      " num-buffers=" + std::to_string(duration_ms) + " ! audio/x-raw,rate=" +
      std::to_string(kSampleRate) + ",channels=2 ! audioconvert ! " + EncoderDescription(format) +
      " ! filesink name=out";
  GError* raw_error = nullptr;
  playback::PipelinePtr pipeline(gst_parse_launch(description.c_str(), &raw_error));
  playback::ErrorPtr error(raw_error);
  if (!pipeline || error) {
    throw std::runtime_error("cannot build the encoder \"" + description +
                             "\": " + (error ? error->message : "unknown error"));
  }
  playback::ElementPtr sink(gst_bin_get_by_name(GST_BIN(pipeline.get()), "out"));
  g_object_set(sink.get(), "location", path.c_str(), nullptr);
  RunToEnd(pipeline.get());
}

void AppendBigEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, int width) {
  for (int shift = 8 * (width - 1); shift >= 0; shift -= 8) {
    bytes.push_back(static_cast<std::uint8_t>(value >> shift));
  }
}

void AppendVariableLength(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
  std::vector<std::uint8_t> groups{static_cast<std::uint8_t>(value & 0x7f)};
  for (value >>= 7; value != 0; value >>= 7) {
    groups.insert(groups.begin(), static_cast<std::uint8_t>((value & 0x7f) | 0x80));
  }
  bytes.insert(bytes.end(), groups.begin(), groups.end());
}

// One tick per millisecond: 1000 ticks a quarter note at 1'000'000 µs a quarter.
constexpr std::uint32_t kTicksPerQuarter = 1000;
constexpr std::uint32_t kMicrosecondsPerQuarter = 1'000'000;
constexpr int kNoteMs = 250;

std::vector<std::uint8_t> MidiTrackEvents(int duration_ms) {
  std::vector<std::uint8_t> events{0x00, 0xff, 0x51, 0x03};  // tempo
  AppendBigEndian(events, kMicrosecondsPerQuarter, 3);
  events.insert(events.end(), {0x00, 0xc0, 0x00});  // piano on channel 0
  for (int start_ms = 0, note = 0; start_ms < duration_ms; start_ms += kNoteMs, ++note) {
    const int length_ms = std::min(kNoteMs, duration_ms - start_ms);
    const auto key = static_cast<std::uint8_t>(60 + note % 12);  // climbing from middle C
    events.insert(events.end(), {0x00, 0x90, key, 100});
    AppendVariableLength(events, static_cast<std::uint32_t>(length_ms));
    events.insert(events.end(), {0x80, key, 0x00});
  }
  events.insert(events.end(), {0x00, 0xff, 0x2f, 0x00});  // end of track
  return events;
}

}  // namespace

std::string Extension(AudioFormat format) {
  switch (format) {
    case AudioFormat::kMp3: return "mp3";
    case AudioFormat::kWav: return "wav";
    case AudioFormat::kWma: return "wma";
    case AudioFormat::kAsf: return "asf";
    case AudioFormat::kMidi: return "mid";
  }
  throw std::logic_error("unknown audio format");
}

void WriteMidiFile(const std::filesystem::path& path, int duration_ms) {
  const std::vector<std::uint8_t> events = MidiTrackEvents(duration_ms);
  std::vector<std::uint8_t> bytes{'M', 'T', 'h', 'd'};
  AppendBigEndian(bytes, 6, 4);
  AppendBigEndian(bytes, 0, 2);  // type 0
  AppendBigEndian(bytes, 1, 2);  // one track
  AppendBigEndian(bytes, kTicksPerQuarter, 2);
  bytes.insert(bytes.end(), {'M', 'T', 'r', 'k'});
  AppendBigEndian(bytes, static_cast<std::uint32_t>(events.size()), 4);
  bytes.insert(bytes.end(), events.begin(), events.end());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::filesystem::path MakeToneFile(const std::filesystem::path& dir, AudioFormat format,
                                   int duration_ms) {
  std::filesystem::path path =
      dir / ("tone_" + std::to_string(duration_ms) + "ms." + Extension(format));
  if (format == AudioFormat::kMidi) {
    WriteMidiFile(path, duration_ms);
  } else {
    EncodeTone(path, format, duration_ms);
  }
  return path;
}

}  // namespace playback::fixtures
