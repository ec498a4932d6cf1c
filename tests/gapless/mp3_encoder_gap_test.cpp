#include "gapless/mp3_encoder_gap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace gapless {
namespace {

using Bytes = std::vector<std::uint8_t>;

void Put(Bytes& bytes, std::size_t at, std::uint32_t value, int width) {
  for (int i = 0; i < width; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * (width - 1 - i)));
}

void Put(Bytes& bytes, std::size_t at, const std::string& text) {
  std::copy(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

struct Stream {
  std::uint8_t header1;  // version, layer, no-CRC bit
  std::uint8_t header2;  // bitrate and rate indexes, padding bit
  std::uint8_t header3;  // channel mode
  std::size_t xing_at;   // after the header, any CRC and the side information
  int rate;
  std::int64_t samples_per_frame;
};

// MPEG-1 at 128 kbit/s 44.1 kHz joint stereo (what ffmpeg and LAME write
// most), and MPEG-2 at 64 kbit/s 22.05 kHz mono with a CRC.
constexpr Stream kMpeg1Stereo{0xFB, 0x90, 0x40, 4 + 32, 44100, 1152};
constexpr Stream kMpeg2MonoCrc{0xF2, 0x80, 0xC0, 4 + 2 + 9, 22050, 576};

// An Info frame of the stream with the Xing fields flags names and a LAME
// extension by writer.
Bytes InfoFrame(const Stream& stream, std::uint32_t flags, const std::string& writer, std::uint32_t frames,
                int delay, int padding) {
  Bytes frame(400, 0);
  frame[0] = 0xFF;
  frame[1] = stream.header1;
  frame[2] = stream.header2;
  frame[3] = stream.header3;
  std::size_t at = stream.xing_at;
  Put(frame, at, "Info");
  Put(frame, at + 4, flags, 4);
  at += 8;
  if (flags & 1) {
    Put(frame, at, frames, 4);
    at += 4;
  }
  at += (flags & 2 ? 4 : 0) + (flags & 4 ? 100 : 0) + (flags & 8 ? 4 : 0);
  Put(frame, at, writer);
  Put(frame, at + 21, static_cast<std::uint32_t>(delay << 12 | padding), 3);
  return frame;
}

// Read from the frame as the player reads it: after the ID3v2 tag.
std::optional<Mp3EncoderGap> Read(const Bytes& file) {
  const std::uint64_t tag = Id3v2TagSize(file);
  if (tag >= file.size()) return std::nullopt;
  return ReadMp3EncoderGap(std::span(file).subspan(tag));
}

TEST(Mp3EncoderGapTest, LameTagsGiveDelayAndLength) {
  const struct {
    const char* name;
    Bytes frame;
    Mp3EncoderGap gap;
  } cases[] = {
      // ffmpeg's tag for 2.5 s at 44.1 kHz, as written for the tests' burst.
      {"ffmpeg", InfoFrame(kMpeg1Stereo, 0xF, "Lavc59.37", 97, 576, 918), {44100, 576 + 529, 110250}},
      {"LAME", InfoFrame(kMpeg1Stereo, 0xF, "LAME3.100", 97, 576, 918), {44100, 1105, 110250}},
      {"LAME's short name", InfoFrame(kMpeg1Stereo, 0xF, "L3.99r", 10, 1105, 0), {44100, 1634, 10 * 1152 - 1105}},
      // Fields placed by the flags, MPEG-2's half-size frames, and the CRC
      // that moves the tag.
      {"no frame count", InfoFrame(kMpeg1Stereo, 0x6, "LAME3.99r", 0, 576, 100), {44100, 1105, std::nullopt}},
      {"MPEG-2 mono with CRC", InfoFrame(kMpeg2MonoCrc, 0x1, "LAME3.100", 40, 1152, 48),
       {22050, 1152 + 529, 40 * 576 - 1152 - 48}},
      {"largest fields", InfoFrame(kMpeg1Stereo, 0xF, "LAME3.100", 2, 4095, 4095), {44100, 4095 + 529, std::nullopt}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Read(c.frame), c.gap);
  }
}

TEST(Mp3EncoderGapTest, VbriHeaderGivesItsDelay) {
  Bytes frame(400, 0);
  Put(frame, 0, 0xFFFB9040, 4);
  Put(frame, 36, "VBRI");
  Put(frame, 40, 1, 2);     // version
  Put(frame, 42, 576, 2);   // delay
  Put(frame, 50, 100, 4);   // frames
  EXPECT_EQ(Read(frame), (Mp3EncoderGap{44100, 1105, 100 * 1152 - 576}));
}

// No header, or one whose figures cannot be trusted, gives nothing to trim:
// the song plays as GStreamer decodes it.
TEST(Mp3EncoderGapTest, NoTrustworthyTagGivesNothing) {
  const Bytes lame = InfoFrame(kMpeg1Stereo, 0xF, "LAME3.100", 97, 576, 918);
  Bytes unknown_writer = lame;
  Put(unknown_writer, 36 + 120, "Xyz");
  Bytes layer2 = lame;
  layer2[1] = 0xFD;
  Bytes free_format = lame;
  free_format[2] = 0x00;
  Bytes past_frame = InfoFrame({0xFB, 0x10, 0x40, 36, 44100, 1152}, 0xF, "LAME3.100", 97, 576, 918);  // 32 kbit/s: 104 bytes
  const struct {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"empty", {}},
      {"WAV", Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}},
      {"Xing without LAME extension", unknown_writer},
      {"layer II", layer2},
      {"free format", free_format},
      {"tag beyond its frame", past_frame},
      {"cut inside the tag", Bytes(lame.begin(), lame.begin() + 36 + 120 + 22)},
      {"cut inside the flags", Bytes(lame.begin(), lame.begin() + 42)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Read(c.bytes), std::nullopt);
  }
}

// The frame follows the ID3v2 tag, its size counted in 7-bit bytes, and any
// zero padding the tag's size left out.
TEST(Mp3EncoderGapTest, FrameIsFoundAfterTheId3v2Tag) {
  const Bytes frame = InfoFrame(kMpeg1Stereo, 0xF, "LAME3.100", 97, 576, 918);
  const struct {
    const char* name;
    Bytes head;
  } cases[] = {
      {"tag of 300 bytes", [] {
         Bytes tag(10 + 300, 0);
         Put(tag, 0, "ID3");
         tag[3] = 4;
         Put(tag, 6, 0x00000220, 4);  // 2 * 128 + 32 + 12 = 300
         return tag;
       }()},
      {"tag with footer and stray padding", [] {
         Bytes tag(10 + 5 + 10 + 7, 0);
         Put(tag, 0, "ID3");
         tag[3] = 4;
         tag[5] = 0x10;
         tag[9] = 5;
         return tag;
       }()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes file = c.head;
    file.insert(file.end(), frame.begin(), frame.end());
    EXPECT_EQ(Read(file), (Mp3EncoderGap{44100, 1105, 110250}));
  }
  Bytes not_synchsafe{'I', 'D', '3', 4, 0, 0, 0, 0, 0x80, 0};
  EXPECT_EQ(Id3v2TagSize(not_synchsafe), 0U);
}

}  // namespace
}  // namespace gapless
