/*
 * Makes small audio files for playback tests: steady tones, tone bursts at known times, and a MIDI
 * file of enormous length. WAV and MIDI bytes can be written by hand here, while the other formats
 * go through a GStreamer pipeline that ends in a file sink. Bursts are first written as a plain
 * WAV, which is then renamed or fed to the encoder. Failures are thrown as exceptions, so a test
 * does not go on with a half-made file.
 */
#include "tests/playback/audio_fixtures.h"

#include <gst/gst.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "playback/gst_handles.h"
#include "playback/gst_runtime.h"

namespace playback::fixtures {
namespace {

constexpr int kSampleRate = kWavSampleRate;
// Exact only for a rate that is a multiple of 1000; 44'100 would be cut to 44 and tones would come
// out short.
constexpr int kSamplesPerMs = kSampleRate / 1000;
constexpr GstClockTime kEncodeCeiling = 30 * GST_SECOND;

// Returns a piece of gst_parse_launch syntax that Encode puts between audioconvert and the file
// sink. MIDI holds notes rather than samples, so it leaves the switch and throws.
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
    case AudioFormat::kM4a:
      return "avenc_aac ! mp4mux";
    case AudioFormat::kAlac:
      return "avenc_alac ! mp4mux";
    case AudioFormat::kAac:
      // ADTS gives each AAC frame its own header, so the stream can be stored without a container.
      return "avenc_aac ! aacparse ! audio/mpeg,stream-format=adts";
    case AudioFormat::kAiff:
      return "aiffmux";
    case AudioFormat::kWavPack:
      return "wavpackenc";
    case AudioFormat::kMidi:
      break;
  }
  throw std::logic_error("no GStreamer encoder for this format");
}

// Blocks until the pipeline reports end of stream or an error. End of stream matters for the
// muxers, which may complete their headers only then.
void RunToEnd(GstElement* pipeline) {
  gst_element_set_state(pipeline, GST_STATE_PLAYING);
  playback::BusPtr bus(gst_element_get_bus(pipeline));
  playback::MessagePtr message(gst_bus_timed_pop_filtered(
      bus.get(), kEncodeCeiling, static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR)));
  // No message means the wait ran into kEncodeCeiling.
  if (!message) throw std::runtime_error("encoding a test tone did not finish");
  if (GST_MESSAGE_TYPE(message.get()) == GST_MESSAGE_ERROR) {
    GError* raw_error = nullptr;
    gst_message_parse_error(message.get(), &raw_error, nullptr);
    playback::ErrorPtr error(raw_error);
    throw std::runtime_error(std::string("encoding a test tone failed: ") + error->message);
  }
}

// Runs source ! audioconvert ! encoder ! filesink into path. input, when not
// empty, is the location of the source element named "in".
void Encode(const std::string& source, const std::filesystem::path& input,
            const std::string& encoder, const std::filesystem::path& path) {
  playback::EnsureGstInitialized();
  const std::string description =
      source + " ! audioconvert ! " + encoder + " ! filesink name=out";
  GError* raw_error = nullptr;
  // gst_parse_launch can return a pipeline and still set an error, so both are checked below.
  playback::PipelinePtr pipeline(gst_parse_launch(description.c_str(), &raw_error));
  playback::ErrorPtr error(raw_error);
  if (!pipeline || error) {
    throw std::runtime_error("cannot build the encoder \"" + description +
                             "\": " + (error ? error->message : "unknown error"));
  }
  playback::ElementPtr sink(gst_bin_get_by_name(GST_BIN(pipeline.get()), "out"));
  // Setting the path as a property keeps spaces and quotes in it away from the description parser.
  g_object_set(sink.get(), "location", path.c_str(), nullptr);
  if (!input.empty()) {
    playback::ElementPtr in(gst_bin_get_by_name(GST_BIN(pipeline.get()), "in"));
    g_object_set(in.get(), "location", input.c_str(), nullptr);
  }
  RunToEnd(pipeline.get());
}

void EncodeTone(const std::filesystem::path& path, AudioFormat format, int duration_ms) {
  // Whole buffers of up to 100 ms, so any whole number of milliseconds comes
  // out exact and long songs encode in few buffers.
  const int buffer_ms = std::gcd(duration_ms, 100);
  // For 250 ms the common divisor is 50, giving 5 buffers of 50 ms; for 2000 ms it is 100, giving
  // 20 buffers.
  Encode("audiotestsrc wave=sine freq=440 samplesperbuffer=" + std::to_string(buffer_ms * kSamplesPerMs) +
             " num-buffers=" + std::to_string(duration_ms / buffer_ms) + " ! audio/x-raw,rate=" +
             std::to_string(kSampleRate) + ",channels=2",
         {}, EncoderDescription(format), path);
}

// Writes the low width bytes, lowest first: 0x1234 with width 2 becomes 34 12. Higher bytes are
// dropped.
void AppendLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, int width) {
  for (int shift = 0; shift < 8 * width; shift += 8) {
    bytes.push_back(static_cast<std::uint8_t>(value >> shift));
  }
}

}  // namespace

// samples holds the channels interleaved, so its size counts the samples of all channels together.
void WriteWavFile(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, int channels) {
  const auto data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<std::uint8_t> bytes{'R', 'I', 'F', 'F'};
  // The RIFF size leaves out its own field and the four bytes before it: 4 for WAVE, 24 for the
  // fmt chunk and 8 for the data chunk's header make 36.
  AppendLittleEndian(bytes, 36 + data_bytes, 4);
  bytes.insert(bytes.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  AppendLittleEndian(bytes, 16, 4);
  AppendLittleEndian(bytes, 1, 2);  // PCM
  AppendLittleEndian(bytes, static_cast<std::uint32_t>(channels), 2);
  AppendLittleEndian(bytes, kSampleRate, 4);
  // Bytes per second, followed by bytes per frame; both count 2 bytes for each channel's sample.
  AppendLittleEndian(bytes, static_cast<std::uint32_t>(kSampleRate * 2 * channels), 4);
  AppendLittleEndian(bytes, static_cast<std::uint32_t>(2 * channels), 2);
  AppendLittleEndian(bytes, 16, 2);
  bytes.insert(bytes.end(), {'d', 'a', 't', 'a'});
  AppendLittleEndian(bytes, data_bytes, 4);
  for (const std::int16_t sample : samples) {
    // The unsigned cast keeps the two's complement bits: -2 is 0xFFFE and is written FE FF.
    AppendLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
  }
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

namespace {

// MIDI stores its numbers highest byte first: 1'000'000 with width 3 becomes 0F 42 40.
void AppendBigEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, int width) {
  for (int shift = 8 * (width - 1); shift >= 0; shift -= 8) {
    bytes.push_back(static_cast<std::uint8_t>(value >> shift));
  }
}

// MIDI's variable-length form: seven bits a byte, highest group first, with the top bit set on
// each byte but the last. 250 becomes 81 7A, and 0 still gives one byte, 00.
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

// Each event starts with its delay since the one before. A note starts with delay 0 and its
// release waits for the note's length, so the lengths add up to duration_ms: 600 ms gives notes of
// 250, 250 and 100 ms.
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

// Tempo as MidiTrackEvents; an organ stops the moment its key is released.
std::vector<std::uint8_t> MidiBurstEvents() {
  std::vector<std::uint8_t> events{0x00, 0xff, 0x51, 0x03};
  AppendBigEndian(events, kMicrosecondsPerQuarter, 3);
  events.insert(events.end(), {0x00, 0xc0, 16});        // drawbar organ
  events.insert(events.end(), {0x00, 0xb0, 91, 0x00});  // no reverb
  events.insert(events.end(), {0x00, 0xb0, 93, 0x00});  // no chorus
  // The three delays add up to kBurstLengthMs, the last one sitting on the end-of-track event so
  // that the silence after the note counts. The constants must rise from start to stop to length,
  // or a difference would wrap when it turns unsigned.
  AppendVariableLength(events, kBurstStartMs);
  // Key 69 is the A at 440 Hz, the pitch of the sine in the other formats.
  events.insert(events.end(), {0x90, 69, 100});
  AppendVariableLength(events, kBurstStopMs - kBurstStartMs);
  events.insert(events.end(), {0x80, 69, 0x00});
  AppendVariableLength(events, kBurstLengthMs - kBurstStopMs);
  events.insert(events.end(), {0xff, 0x2f, 0x00});
  return events;
}

void WriteMidiTrack(const std::filesystem::path& path, const std::vector<std::uint8_t>& events,
                    std::uint32_t ticks_per_quarter = kTicksPerQuarter) {
  std::vector<std::uint8_t> bytes{'M', 'T', 'h', 'd'};
  AppendBigEndian(bytes, 6, 4);
  AppendBigEndian(bytes, 0, 2);  // type 0
  AppendBigEndian(bytes, 1, 2);  // one track
  // The top bit of this field must stay clear; set, it would mean time-code frames instead of
  // ticks per quarter.
  AppendBigEndian(bytes, ticks_per_quarter, 2);
  bytes.insert(bytes.end(), {'M', 'T', 'r', 'k'});
  // The track length counts the event bytes alone, without the MTrk header.
  AppendBigEndian(bytes, static_cast<std::uint32_t>(events.size()), 4);
  bytes.insert(bytes.end(), events.begin(), events.end());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Shell quoting for a path: inside single quotes, each ' becomes '\''.
std::string Quoted(const std::filesystem::path& path) {
  std::string quoted = "'";
  for (const char c : path.string()) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

void EncodeWithFfmpeg(const std::filesystem::path& source, const std::filesystem::path& path,
                      const std::string& options) {
  // Both paths are quoted, but options goes in as it is so that it can hold several arguments.
  // With -y an existing output file is overwritten, and -nostdin keeps ffmpeg off the test's
  // input.
  const std::string command = "ffmpeg -nostdin -hide_banner -loglevel error -y -i " + Quoted(source) + " " +
                              options + " " + Quoted(path);
  if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
}

void WriteEndlessMidiFile(const std::filesystem::path& path) {
  // The largest delay four variable-length bytes can hold, 28 bits.
  constexpr std::uint32_t kLongestDelta = 0x0FFFFFFF;
  std::vector<std::uint8_t> events{0x00, 0xff, 0x51, 0x03, 0xff, 0xff, 0xff};  // slowest tempo
  events.insert(events.end(), {0x00, 0xc0, 0x00});
  for (std::uint8_t key = 60; key < 72; ++key) {
    AppendVariableLength(events, kLongestDelta);
    events.insert(events.end(), {0x90, key, 100});
    AppendVariableLength(events, kLongestDelta);
    events.insert(events.end(), {0x80, key, 0x00});
  }
  events.insert(events.end(), {0x00, 0xff, 0x2f, 0x00});
  // With one tick a quarter at 16'777'215 µs, a tick lasts almost 17 seconds. One longest delay is
  // then about 143 years, and the twelve notes use 24 of them.
  WriteMidiTrack(path, events, 1);
}

std::string Extension(AudioFormat format) {
  switch (format) {
    case AudioFormat::kMp3: return "mp3";
    case AudioFormat::kWav: return "wav";
    case AudioFormat::kWma: return "wma";
    case AudioFormat::kAsf: return "asf";
    case AudioFormat::kMidi: return "mid";
    case AudioFormat::kM4a: return "m4a";
    // A different ending from kM4a keeps the two tone files apart when they share a directory and
    // a duration.
    case AudioFormat::kAlac: return "mp4";
    case AudioFormat::kAac: return "aac";
    case AudioFormat::kAiff: return "aiff";
    case AudioFormat::kWavPack: return "wv";
  }
  throw std::logic_error("unknown audio format");
}

void WriteMidiFile(const std::filesystem::path& path, int duration_ms) {
  WriteMidiTrack(path, MidiTrackEvents(duration_ms));
}

std::filesystem::path MakeToneFile(const std::filesystem::path& dir, AudioFormat format,
                                   int duration_ms) {
  // The name depends on duration and format alone, so a second call with the same values writes
  // over the first file.
  std::filesystem::path path =
      dir / ("tone_" + std::to_string(duration_ms) + "ms." + Extension(format));
  if (format == AudioFormat::kMidi) {
    WriteMidiFile(path, duration_ms);
  } else {
    EncodeTone(path, format, duration_ms);
  }
  return path;
}

void WriteToneBurstsWav(const std::filesystem::path& path, const std::vector<int>& starts_ms, int burst_ms,
                         int length_ms) {
  // Samples start at zero, so whatever lies outside the bursts is silence.
  std::vector<std::int16_t> samples(static_cast<std::size_t>(length_ms * kSamplesPerMs));
  const double step = 2 * 3.14159265358979323846 * 440 / kSampleRate;
  for (const int start_ms : starts_ms) {
    // A burst running past the end is cut off there, and one starting beyond it adds nothing.
    // Starts must not be negative, as they become indexes.
    const int end = std::min(length_ms, start_ms + burst_ms) * kSamplesPerMs;
    for (int i = start_ms * kSamplesPerMs; i < end; ++i) {
      // The phase counts from the start of the file, so overlapping bursts write equal values and
      // simply merge. 16383 is half of full scale.
      samples[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(16383 * std::sin(step * i));
    }
  }
  WriteWavFile(path, samples);
}

std::filesystem::path MakeToneBurstFile(const std::filesystem::path& dir, AudioFormat format) {
  std::filesystem::path path = dir / ("burst." + Extension(format));
  if (format == AudioFormat::kMidi) {
    WriteMidiTrack(path, MidiBurstEvents());
    return path;
  }
  // Lies in the same directory as the result, so the rename for WAV stays within one file system.
  const std::filesystem::path pcm = dir / "burst_pcm.wav";
  WriteToneBurstsWav(pcm, {kBurstStartMs}, kBurstStopMs - kBurstStartMs, kBurstLengthMs);
  if (format == AudioFormat::kWav) {
    std::filesystem::rename(pcm, path);
    return path;
  }
  Encode("filesrc name=in ! wavparse", pcm, EncoderDescription(format), path);
  std::filesystem::remove(pcm);
  return path;
}

}  // namespace playback::fixtures
