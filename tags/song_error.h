#pragma once

#include <sys/types.h>

#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "lyrics/report.h"

namespace tags {

// Why a song's tags could not be read or written. The song is as it was
// whenever one of these is thrown.
enum class SongErrorCode {
  kUnsupportedFormat,  // the extension names no format whose tags Tarvelo knows
  kFileRefused,        // the file cannot be opened or replaced: cause says why
  kForeignOwner,       // the new file could not keep owner and group
  kNotAudio,           // the content is not a song of the format its name says
  kTruncated,          // the file ends before its own headers say it does
  kWriteFailed,        // the system refused a step of the write: error_number
  kNotVerified,        // the written copy did not read back as written
  kFolderNotSynced,    // the song was replaced, but its folder not flushed: error_number
};

class SongError : public std::exception {
 public:
  SongError(SongErrorCode code, std::filesystem::path path) : code_(code), path_(std::move(path)) {}

  SongErrorCode code() const { return code_; }
  const std::filesystem::path& path() const { return path_; }
  // The system's error number, for kWriteFailed and kFolderNotSynced.
  int error_number = 0;
  // The lyric core's report on the file, for kFileRefused.
  std::optional<lyrics::Report> cause;
  // For kForeignOwner.
  uid_t owner = 0;
  gid_t group = 0;

  // The code's name and the path, for logs and tests; never shown to users.
  const char* what() const noexcept override;

 private:
  SongErrorCode code_;
  std::filesystem::path path_;
  mutable std::string what_;
};

}  // namespace tags
