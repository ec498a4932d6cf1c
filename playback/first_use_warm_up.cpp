/*
 * Takes a tiny silent WAV through an audio playbin as far as PAUSED, so that GStreamer loads the
 * plugins this needs before a real song does. The WAV is built in memory and reached through its
 * descriptor's path, and a fakesink keeps the sound device out of it. Nothing is returned, and a
 * failure at any step just ends the attempt.
 */
#include "playback/first_use_warm_up.h"

#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "lyrics/file_descriptor.h"
#include "playback/audio_playbin.h"
#include "playback/bus_wait.h"
#include "playback/gst_handles.h"

namespace playback {
namespace {

constexpr std::chrono::milliseconds kPrerollCeiling{2000};

void AppendLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, int width) {
  // Lowest byte first: 8000 (0x1F40) in four bytes is 40 1F 00 00.
  for (int i = 0; i < width; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// 20 ms of 8 kHz mono 16-bit silence.
std::vector<std::uint8_t> SilentWav() {
  constexpr std::uint32_t kRate = 8000;
  // 8000 / 50 is 160 samples, at 2 bytes each 320 bytes.
  constexpr std::uint32_t kDataBytes = kRate / 50 * 2;
  std::vector<std::uint8_t> bytes{'R', 'I', 'F', 'F'};
  // The RIFF size leaves out the 8 bytes up to its own end: 36 bytes of header follow, then the
  // data, 356 in all.
  AppendLittleEndian(bytes, 36 + kDataBytes, 4);
  for (const char c : std::string("WAVEfmt ")) bytes.push_back(static_cast<std::uint8_t>(c));
  AppendLittleEndian(bytes, 16, 4);
  AppendLittleEndian(bytes, 1, 2);  // PCM
  AppendLittleEndian(bytes, 1, 2);  // mono
  AppendLittleEndian(bytes, kRate, 4);
  AppendLittleEndian(bytes, kRate * 2, 4);
  AppendLittleEndian(bytes, 2, 2);
  AppendLittleEndian(bytes, 16, 2);
  for (const char c : std::string("data")) bytes.push_back(static_cast<std::uint8_t>(c));
  AppendLittleEndian(bytes, kDataBytes, 4);
  bytes.resize(bytes.size() + kDataBytes, 0);
  return bytes;
}

// The silence as a file in memory, named by its descriptor's /proc path.
lyrics::FileDescriptor SilenceInMemory() {
  lyrics::FileDescriptor file(::memfd_create("tarvelo-warm-up", MFD_CLOEXEC));
  if (!file.IsOpen()) return file;
  const std::vector<std::uint8_t> wav = SilentWav();
  // A short write counts as a failure, so a cut-off WAV is never handed on.
  if (::write(file.get(), wav.data(), wav.size()) != static_cast<ssize_t>(wav.size())) return {};
  return file;
}

}  // namespace

void WarmUpForFirstSong() {
  // Declared outside the try block so that it outlives the playbin: the /proc path works only
  // while the descriptor is open.
  const lyrics::FileDescriptor silence = SilenceInMemory();
  if (!silence.IsOpen()) return;
  try {
    const PipelinePtr playbin = CreateAudioPlaybin("fakesink");
    const std::string uri = "file:///proc/self/fd/" + std::to_string(silence.get());
    g_object_set(playbin.get(), "uri", uri.c_str(), nullptr);
    const BusPtr bus(gst_element_get_bus(playbin.get()));
    // Only an asynchronous change has an end to wait for. How the wait ends does not matter here,
    // so its result is dropped.
    if (gst_element_set_state(playbin.get(), GST_STATE_PAUSED) == GST_STATE_CHANGE_ASYNC) {
      WaitForAsyncDone(bus.get(), kPrerollCeiling);
    }
  } catch (const std::exception&) {
    // The song that needs what failed here will say why.
  }
}

}  // namespace playback
