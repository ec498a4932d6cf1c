#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "lyrics/file_descriptor.h"

namespace playback {

// A song opened for a pipeline to read. Only a regular file (links followed)
// is accepted, opened without blocking and checked on its descriptor, and
// GStreamer reads it through that descriptor's /proc path: given the path
// itself, filesrc would block in a state change on a FIFO, even one swapped
// in after every check.
class SongFile {
 public:
  SongFile() = default;
  // Throws PlaybackError kSongFailed naming path, with the reason (not a
  // regular file, the system's reason).
  explicit SongFile(const std::string& path);

  bool IsOpen() const { return file_.IsOpen(); }
  // The file: URI for uridecodebin or playbin; valid while this object lives.
  const std::string& Uri() const { return uri_; }
  // GStreamer's text with the /proc path it knows replaced by path, the name
  // the user knows.
  std::string InUserTerms(std::string text, const std::string& path) const;
  // Up to count bytes from offset on, fewer at the end of the file or when it
  // cannot be read there; the pipeline's reading is not disturbed.
  std::vector<std::uint8_t> ReadBytes(std::uint64_t offset, std::size_t count) const;

 private:
  lyrics::FileDescriptor file_;
  std::string descriptor_path_;
  std::string uri_;
};

}  // namespace playback
