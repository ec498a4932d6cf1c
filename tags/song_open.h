#pragma once

#include <filesystem>
#include <memory>

#include "lyrics/file_descriptor.h"
#include "tags/song_format.h"
#include "tags/tagged_song.h"

namespace tags {

// The song's format by its name; throws SongError kUnsupportedFormat.
SongFormat RequireSongFormat(const std::filesystem::path& song);

// The song opened for reading, as a lyric file is: a regular file (links
// followed), opened without blocking. Throws SongError kFileRefused.
lyrics::FileDescriptor OpenSongFile(const std::filesystem::path& song);

// The tags of the song open as fd, which must be a whole song of its format;
// throws SongError naming path.
std::unique_ptr<TaggedSong> OpenWholeSong(int fd, SongFormat format, bool writable,
                                          const std::filesystem::path& path);

}  // namespace tags
