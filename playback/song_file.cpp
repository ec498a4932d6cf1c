/*
 * Opens a song once and names it to GStreamer by its descriptor, so the pipeline's URI and
 * ReadBytes both lead to the file that was checked.
 */
#include "playback/song_file.h"

#include <gst/gst.h>
#include <unistd.h>

#include "lyrics/error.h"
#include "lyrics/file_io.h"
#include "playback/gst_handles.h"
#include "playback/playback_error.h"

namespace playback {
namespace {

lyrics::FileDescriptor OpenRegular(const std::string& path) {
  try {
    return lyrics::OpenRegularFile(path);
  } catch (const lyrics::Error& error) {
    throw PlaybackError({.code = lyrics::Code::kSongFailed, .path = path, .reasons = {error.report()}});
  }
}

std::string FileUri(const std::string& path) {
  GError* raw_error = nullptr;
  const GCharPtr uri(gst_filename_to_uri(path.c_str(), &raw_error));
  const ErrorPtr error(raw_error);
  if (!uri) {
    throw PlaybackError({.code = lyrics::Code::kSongFailed,
                         .path = path,
                         .reasons = {{.code = lyrics::Code::kGStreamerError,
                                      .text = error ? error->message : "invalid file name"}}});
  }
  return uri.get();
}

}  // namespace

// Relies on the members' declaration order: the descriptor's number goes into the path, and the
// path into the URI. Descriptor 7 gives /proc/self/fd/7.
SongFile::SongFile(const std::string& path)
    : file_(OpenRegular(path)),
      descriptor_path_("/proc/self/fd/" + std::to_string(file_.get())),
      uri_(FileUri(descriptor_path_)) {}

std::string SongFile::InUserTerms(std::string text, const std::string& path) const {
  // An empty search text matches everywhere, so the loop below would never end.
  if (descriptor_path_.empty()) return text;
  // The search resumes after the inserted path, so a path that itself contains the /proc text is
  // not replaced again.
  for (std::size_t at = text.find(descriptor_path_); at != std::string::npos;
       at = text.find(descriptor_path_, at + path.size())) {
    text.replace(at, descriptor_path_.size(), path);
  }
  return text;
}

std::vector<std::uint8_t> SongFile::ReadBytes(std::uint64_t offset, std::size_t count) const {
  std::vector<std::uint8_t> bytes(count);
  std::size_t got = 0;
  while (got < count) {
    // pread leaves the descriptor's own offset alone; it may return less than asked, hence the
    // loop.
    const ssize_t read = ::pread(file_.get(), bytes.data() + got, count - got, static_cast<off_t>(offset + got));
    if (read <= 0) break;
    got += static_cast<std::size_t>(read);
  }
  bytes.resize(got);
  return bytes;
}

}  // namespace playback
