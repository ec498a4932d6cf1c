// Reads arbitrary bytes as the start of an MP3, as the player does: past an
// ID3v2 tag, then the header frame. It must never read outside the bytes, and
// what it gives must be figures a real header can hold.
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz/fuzz_check.h"
#include "gapless/mp3_encoder_gap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace gapless;
  const std::span<const std::uint8_t> bytes(data, size);
  const std::uint64_t tag = Id3v2TagSize(bytes);
  lyrics::Check(tag == 0 || tag >= kId3v2HeaderBytes, "a tag is at least its header");
  if (tag >= size) return 0;
  const std::optional<Mp3EncoderGap> gap = ReadMp3EncoderGap(bytes.subspan(tag));
  if (!gap) return 0;
  lyrics::Check(gap->sample_rate >= 8000 && gap->sample_rate <= 48000, "a rate MPEG audio has");
  // 12 bits of LAME delay, 16 of VBRI's.
  lyrics::Check(gap->leading_samples >= Mp3EncoderGap::kDecoderDelaySamples &&
                    gap->leading_samples <= 0xFFFF + Mp3EncoderGap::kDecoderDelaySamples,
                "the delay fits its field");
  lyrics::Check(!gap->song_samples || *gap->song_samples > 0, "a song has samples");
  return 0;
}
