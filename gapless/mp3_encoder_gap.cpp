#include "gapless/mp3_encoder_gap.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace gapless {
namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::size_t kFrameHeaderBytes = 4;
constexpr std::size_t kCrcBytes = 2;

// Layer III bitrates in kbit/s by index, for MPEG-1 and for MPEG-2 and 2.5.
constexpr std::array<int, 15> kMpeg1Kbps = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
constexpr std::array<int, 15> kMpeg2Kbps = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
constexpr std::array<int, 3> kMpeg1Rates = {44100, 48000, 32000};

// Xing header flags: which optional fields follow.
constexpr std::uint32_t kXingFrames = 1;
constexpr std::uint32_t kXingBytes = 2;
constexpr std::uint32_t kXingToc = 4;
constexpr std::uint32_t kXingQuality = 8;
constexpr std::size_t kXingTocBytes = 100;

// The LAME extension after the Xing fields: a 9-byte encoder name, then at
// byte 21 the 12-bit encoder delay and 12-bit padding.
constexpr std::size_t kLameDelayOffset = 21;
constexpr std::size_t kLameDelayEnd = kLameDelayOffset + 3;
// Encoders known to write LAME's delay and padding: LAME itself ("L3.99" when
// its full name did not fit) and ffmpeg's muxer and encoder.
constexpr std::array<std::string_view, 4> kLameTagWriters = {"LAME", "L3.99", "Lavf", "Lavc"};

// The VBRI header sits 32 bytes after the frame header whatever the mode:
// "VBRI", version, delay, quality, bytes, frames.
constexpr std::size_t kVbriOffset = kFrameHeaderBytes + 32;
constexpr std::size_t kVbriEnd = kVbriOffset + 18;

std::uint32_t BigEndian(Bytes bytes, std::size_t at, std::size_t width) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < width; ++i) value = value << 8 | bytes[at + i];
  return value;
}

bool HasText(Bytes bytes, std::size_t at, std::string_view text) {
  return at + text.size() <= bytes.size() &&
         std::equal(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at),
                    [](char c, std::uint8_t b) { return static_cast<std::uint8_t>(c) == b; });
}

// What the four-byte header of an MPEG audio layer III frame says.
struct FrameHeader {
  bool mpeg1 = false;
  bool mono = false;
  bool crc = false;
  int sample_rate = 0;
  std::size_t frame_bytes = 0;

  std::int64_t SamplesPerFrame() const { return mpeg1 ? 1152 : 576; }
  // Where the Xing or Info tag starts: after the header, the CRC and the
  // side information.
  std::size_t XingOffset() const {
    const std::size_t side_info = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    return kFrameHeaderBytes + (crc ? kCrcBytes : 0) + side_info;
  }
};

std::optional<FrameHeader> ReadFrameHeader(Bytes bytes) {
  if (bytes.size() < kFrameHeaderBytes || bytes[0] != 0xFF || (bytes[1] & 0xE0) != 0xE0) return std::nullopt;
  const int version = (bytes[1] >> 3) & 3;  // 0: MPEG-2.5, 1: reserved, 2: MPEG-2, 3: MPEG-1
  const int layer = (bytes[1] >> 1) & 3;    // 1: layer III
  const int bitrate_index = bytes[2] >> 4;
  const int rate_index = (bytes[2] >> 2) & 3;
  // Free format (index 0) has no size to check a tag against.
  if (version == 1 || layer != 1 || bitrate_index == 0 || bitrate_index == 15 || rate_index == 3) {
    return std::nullopt;
  }
  FrameHeader header;
  header.mpeg1 = version == 3;
  header.mono = (bytes[3] >> 6) == 3;
  header.crc = (bytes[1] & 1) == 0;
  header.sample_rate = kMpeg1Rates[static_cast<std::size_t>(rate_index)] / (version == 3 ? 1 : version == 2 ? 2 : 4);
  const auto index = static_cast<std::size_t>(bitrate_index);
  const int bits_per_second = (header.mpeg1 ? kMpeg1Kbps[index] : kMpeg2Kbps[index]) * 1000;
  const int padding = (bytes[2] >> 1) & 1;
  // At most 144 * 320000 / 32000 + 1 = 1441 bytes: no overflow in int.
  const int frame_bytes = (header.mpeg1 ? 144 : 72) * bits_per_second / header.sample_rate + padding;
  header.frame_bytes = static_cast<std::size_t>(frame_bytes);
  return header;
}

// The song's own samples from a frame count, or nullopt when the count is
// absent or smaller than what it should exclude.
std::optional<std::int64_t> SongSamples(const FrameHeader& header, std::uint32_t frames, std::int64_t delay,
                                        std::int64_t padding) {
  const std::int64_t samples = frames * header.SamplesPerFrame() - delay - padding;
  if (frames == 0 || samples <= 0) return std::nullopt;
  return samples;
}

std::optional<Mp3EncoderGap> ReadLameTag(Bytes frame, const FrameHeader& header) {
  const std::size_t xing = header.XingOffset();
  if (!HasText(frame, xing, "Info") && !HasText(frame, xing, "Xing")) return std::nullopt;
  std::size_t at = xing + 8;
  if (at > frame.size()) return std::nullopt;
  const std::uint32_t flags = BigEndian(frame, xing + 4, 4);
  std::uint32_t frames = 0;
  if ((flags & kXingFrames) != 0) {
    if (at + 4 > frame.size()) return std::nullopt;
    frames = BigEndian(frame, at, 4);
    at += 4;
  }
  at += ((flags & kXingBytes) != 0 ? 4 : 0) + ((flags & kXingToc) != 0 ? kXingTocBytes : 0) +
        ((flags & kXingQuality) != 0 ? 4 : 0);
  if (at + kLameDelayEnd > frame.size() ||
      std::none_of(kLameTagWriters.begin(), kLameTagWriters.end(),
                   [&](std::string_view name) { return HasText(frame, at, name); })) {
    return std::nullopt;
  }
  const std::uint32_t delay_and_padding = BigEndian(frame, at + kLameDelayOffset, 3);
  const std::int64_t delay = delay_and_padding >> 12;
  const std::int64_t padding = delay_and_padding & 0xFFF;
  return Mp3EncoderGap{header.sample_rate, delay + Mp3EncoderGap::kDecoderDelaySamples,
                       SongSamples(header, frames, delay, padding)};
}

// The VBRI header states a delay but no padding.
std::optional<Mp3EncoderGap> ReadVbriHeader(Bytes frame, const FrameHeader& header) {
  if (frame.size() < kVbriEnd || !HasText(frame, kVbriOffset, "VBRI")) return std::nullopt;
  const std::int64_t delay = BigEndian(frame, kVbriOffset + 6, 2);
  const std::uint32_t frames = BigEndian(frame, kVbriOffset + 14, 4);
  return Mp3EncoderGap{header.sample_rate, delay + Mp3EncoderGap::kDecoderDelaySamples,
                       SongSamples(header, frames, delay, 0)};
}

}  // namespace

std::uint64_t Id3v2TagSize(std::span<const std::uint8_t> head) {
  if (head.size() < kId3v2HeaderBytes || !HasText(head, 0, "ID3") || head[3] == 0xFF || head[4] == 0xFF) return 0;
  std::uint64_t body = 0;
  for (std::size_t i = 6; i < kId3v2HeaderBytes; ++i) {
    if ((head[i] & 0x80) != 0) return 0;  // sizes are synchsafe: 7 bits a byte
    body = body << 7 | head[i];
  }
  const bool footer = (head[5] & 0x10) != 0;
  return kId3v2HeaderBytes + body + (footer ? kId3v2HeaderBytes : 0);
}

std::optional<Mp3EncoderGap> ReadMp3EncoderGap(std::span<const std::uint8_t> bytes) {
  const auto start = std::find_if(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b != 0; });
  Bytes frame = bytes.subspan(static_cast<std::size_t>(start - bytes.begin()));
  const std::optional<FrameHeader> header = ReadFrameHeader(frame);
  if (!header) return std::nullopt;
  // The tag lies within its frame; what follows is audio.
  frame = frame.first(std::min(frame.size(), header->frame_bytes));
  if (std::optional<Mp3EncoderGap> lame = ReadLameTag(frame, *header)) return lame;
  return ReadVbriHeader(frame, *header);
}

}  // namespace gapless
