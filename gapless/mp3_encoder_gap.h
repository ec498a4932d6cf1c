#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace gapless {

// Every MP3 decoder outputs samples the song does not have: the encoder's
// delay (LAME puts 576 samples of its filters' start-up before the song) and
// the decoder's own 529 samples of filterbank delay, and at the end the
// padding that fills the last frame. GStreamer 1.22 plays them all, so an MP3
// sounds 25 ms later than the WAV it was made from; ffmpeg, browsers and
// gapless players skip what the file's header declares. These are the
// header's figures, in samples at the stream's rate.
struct Mp3EncoderGap {
  // The decoder's delay in samples; what LAME's tag documents for every
  // decoder that follows the standard's synthesis filterbank.
  static constexpr std::int64_t kDecoderDelaySamples = 529;

  int sample_rate = 0;
  // Decoded samples that come before the song's first: encoder delay plus
  // kDecoderDelaySamples.
  std::int64_t leading_samples = 0;
  // The song's own samples, without delay and padding, when the header
  // counts the frames.
  std::optional<std::int64_t> song_samples;

  friend bool operator==(const Mp3EncoderGap&, const Mp3EncoderGap&) = default;
};

// The size in bytes of an ID3v2 tag at the start of head (header, body and
// footer), after which the first MPEG frame comes; 0 when head does not start
// with one. Needs kId3v2HeaderBytes of head.
inline constexpr std::size_t kId3v2HeaderBytes = 10;
std::uint64_t Id3v2TagSize(std::span<const std::uint8_t> head);

// Reads the encoder gap from the header frame that begins at the start of
// bytes (zero bytes before it are skipped, as tag padding): a LAME tag (as
// LAME, ffmpeg and most encoders write it, in the "Info" or "Xing" frame) or
// a Fraunhofer VBRI header. nullopt when there is neither, or what is there is
// not whole within bytes and its frame. kHeaderSearchBytes of the file after
// the ID3v2 tag are enough.
inline constexpr std::size_t kHeaderSearchBytes = 4096;
std::optional<Mp3EncoderGap> ReadMp3EncoderGap(std::span<const std::uint8_t> bytes);

}  // namespace gapless
