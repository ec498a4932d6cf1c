#pragma once

#include <cstdint>

namespace playback {

class SongFile;

// Where the song lies in what GStreamer decodes from its file, in
// nanoseconds of the decoded stream. GStreamer 1.22 decodes an MP3's encoder
// and decoder delay and its end padding as if they were the song (see
// gapless::Mp3EncoderGap), so the song starts lead_ns in. Every other format
// starts at 0: GStreamer already trims AAC in MP4 by its edit list and Opus
// by its pre-skip.
struct SongSpan {
  std::int64_t lead_ns = 0;
  // The song's own length when its header states it; 0 when it does not.
  std::int64_t length_ns = 0;

  // Song time of a decoded-stream time, never below 0 nor past a stated
  // length.
  std::int64_t SongNs(std::int64_t stream_ns) const;
  std::int64_t StreamNs(std::int64_t song_ns) const { return song_ns + lead_ns; }
};

// Reads the span from the song's header; a file without an encoder gap it
// knows (or that cannot be read there) gives {0, 0}.
SongSpan ReadSongSpan(const SongFile& song);

}  // namespace playback
