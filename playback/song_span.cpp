/*
 * Reads the encoder gap near the start of an MP3 and uses it to turn stream positions into song
 * time.
 */
#include "playback/song_span.h"

#include <gst/gst.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "gapless/mp3_encoder_gap.h"
#include "playback/song_file.h"

namespace playback {
namespace {

std::int64_t SamplesToNs(std::int64_t samples, int sample_rate) {
  return static_cast<std::int64_t>(
      gst_util_uint64_scale_round(static_cast<guint64>(samples), GST_SECOND, static_cast<guint64>(sample_rate)));
}

}  // namespace

std::int64_t SongSpan::SongNs(std::int64_t stream_ns) const {
  // With a lead of 25 ms and a length of 1000 ms, stream position 10 ms gives 0 and 1040 ms gives
  // 1000.
  const std::int64_t song_ns = std::max<std::int64_t>(stream_ns - lead_ns, 0);
  return length_ns > 0 ? std::min(song_ns, length_ns) : song_ns;
}

SongSpan ReadSongSpan(const SongFile& song) {
  // The search begins after the ID3v2 tag, so a long tag does not use up the bytes searched.
  const std::uint64_t tag = gapless::Id3v2TagSize(song.ReadBytes(0, gapless::kId3v2HeaderBytes));
  const std::optional<gapless::Mp3EncoderGap> gap =
      gapless::ReadMp3EncoderGap(song.ReadBytes(tag, gapless::kHeaderSearchBytes));
  if (!gap) return {};
  // A length of 0 stands for unknown, and SongNs then sets no upper limit.
  return {SamplesToNs(gap->leading_samples, gap->sample_rate),
          gap->song_samples ? SamplesToNs(*gap->song_samples, gap->sample_rate) : 0};
}

}  // namespace playback
