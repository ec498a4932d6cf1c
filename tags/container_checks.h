#pragma once

#include <optional>

#include "tags/song_error.h"

namespace tags {

// Checks on a song's first bytes that TagLib leaves undone, read from an open
// file with pread, so they leave its offset alone.

enum class ChunkedContainer {
  kRiff,  // WAV: "RIFF", size little-endian
  kAiff,  // AIFF: "FORM", size big-endian
};

// kTruncated when the outer chunk claims more bytes than the file holds.
// Streaming writers that leave the size 0 or 0xFFFFFFFF are taken at their word
// that it is unknown.
std::optional<SongErrorCode> ChunkedFileProblem(int fd, ChunkedContainer container);

// Whether an ADTS frame header (12 sync bits, layer 0) starts at offset.
bool StartsWithAdtsFrame(int fd, long long offset);

}  // namespace tags
