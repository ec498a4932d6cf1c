/*
 * Turns a path into a readable song in three steps: the format comes from the name, then a
 * descriptor, then tags. Each step throws a SongError carrying the path.
 */
#include "tags/song_open.h"

#include "lyrics/error.h"
#include "lyrics/file_io.h"

namespace tags {

SongFormat RequireSongFormat(const std::filesystem::path& song) {
  const std::optional<SongFormat> format = SongFormatOf(song);
  if (!format) throw SongError(SongErrorCode::kUnsupportedFormat, song);
  return *format;
}

lyrics::FileDescriptor OpenSongFile(const std::filesystem::path& song) {
  try {
    return lyrics::OpenRegularFile(song);
  } catch (const lyrics::Error& e) {
    SongError error(SongErrorCode::kFileRefused, song);
    error.cause = e.report();
    throw error;
  }
}

std::unique_ptr<TaggedSong> OpenWholeSong(int fd, SongFormat format, bool writable,
                                          const std::filesystem::path& path) {
  std::unique_ptr<TaggedSong> song = OpenTaggedSong(fd, format, writable, path);
  // Opening can succeed on a damaged file, so Problem is asked before a caller gets the tags.
  if (const std::optional<SongErrorCode> problem = song->Problem()) throw SongError(*problem, path);
  return song;
}

}  // namespace tags
