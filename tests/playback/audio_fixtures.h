#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace playback::fixtures {

// The song types Tarvelo plays. Files are made on the spot, a few seconds
// each, so no audio is committed or downloaded. Monkey's Audio (.ape) is
// missing: Debian has no encoder for it.
enum class AudioFormat { kMp3, kWav, kWma, kAsf, kMidi, kM4a, kAlac, kAac, kAiff, kWavPack };

inline constexpr std::array<AudioFormat, 10> kAllFormats = {
    AudioFormat::kMp3, AudioFormat::kWav,  AudioFormat::kWma, AudioFormat::kAsf,  AudioFormat::kMidi,
    AudioFormat::kM4a, AudioFormat::kAlac, AudioFormat::kAac, AudioFormat::kAiff, AudioFormat::kWavPack};

// "mp3", "wav", "wma", "asf", "mid", "m4a" (AAC), "mp4" (ALAC), "aac" (ADTS),
// "aiff", "wv".
std::string Extension(AudioFormat format);

// Writes dir/tone_<duration_ms>ms.<extension>: a sine tone encoded by
// GStreamer (PCM wav and aiff, WMA v2 in ASF for wma and asf, a constant-bitrate
// mp3 without a Xing header, whose length is known only once it has played a
// moment, AAC in MP4 and in ADTS, ALAC in MP4, WavPack), or for MIDI a type-0
// file of piano notes. Returns its path; throws
// std::runtime_error when it cannot be made.
std::filesystem::path MakeToneFile(const std::filesystem::path& dir, AudioFormat format,
                                   int duration_ms);

// Writes a type-0 standard MIDI file whose notes fill duration_ms exactly.
void WriteMidiFile(const std::filesystem::path& path, int duration_ms);

// The sample rate of the WAV files written here.
inline constexpr int kWavSampleRate = 48000;

// Writes path as 16-bit PCM WAV at kWavSampleRate; stereo samples
// interleaved, left first.
void WriteWavFile(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, int channels = 1);

// A tone burst: silence, a tone from kBurstStartMs to kBurstStopMs, silence
// to kBurstLengthMs.
inline constexpr int kBurstStartMs = 2000;
inline constexpr int kBurstStopMs = 3000;
inline constexpr int kBurstLengthMs = 5000;

// Writes path as PCM WAV: length_ms of silence but for a 440 Hz sine at half
// scale for burst_ms from each of starts_ms, so each sound's onset is known.
void WriteToneBurstsWav(const std::filesystem::path& path, const std::vector<int>& starts_ms, int burst_ms,
                        int length_ms);

// Writes dir/burst.<extension>: the burst as a 440 Hz sine at half scale,
// made as PCM and encoded like MakeToneFile's songs; for MIDI one organ note
// (no reverb, no chorus, so nothing sounds past the note's end).
std::filesystem::path MakeToneBurstFile(const std::filesystem::path& dir, AudioFormat format);

// Encodes the WAV at source into path with ffmpeg's options ("-c:a
// libmp3lame -b:a 128k"); throws std::runtime_error when ffmpeg fails.
void EncodeWithFfmpeg(const std::filesystem::path& source, const std::filesystem::path& path,
                      const std::string& options);

// Writes a MIDI file that decodes for centuries in a few hundred bytes: the
// slowest tempo (16.7 s a quarter note), one tick a quarter note, and notes
// 2^28 - 1 ticks apart.
void WriteEndlessMidiFile(const std::filesystem::path& path);

}  // namespace playback::fixtures
