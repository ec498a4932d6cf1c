/*
 * Builds an error's log text on demand from its code, path and whatever details the thrower filled
 * in.
 */
#include "tags/song_error.h"

#include "lyrics/error.h"

namespace tags {
namespace {

const char* CodeName(SongErrorCode code) {
  switch (code) {
    case SongErrorCode::kUnsupportedFormat: return "unsupported format";
    case SongErrorCode::kFileRefused: return "file refused";
    case SongErrorCode::kForeignOwner: return "foreign owner";
    case SongErrorCode::kNotAudio: return "not audio";
    case SongErrorCode::kTruncated: return "truncated";
    case SongErrorCode::kWriteFailed: return "write failed";
    case SongErrorCode::kNotVerified: return "not verified";
    case SongErrorCode::kFolderNotSynced: return "folder not synced";
  }
  // Reached by a value outside the enum; the switch has no default, so compilers can warn when a
  // new code lacks a name.
  return "unknown";
}

}  // namespace

const char* SongError::what() const noexcept {
  // Rebuilt at each call because the public details are set after construction. The pointer
  // returned lasts until the next what() or the error's end. A failed write may read "write
  // failed: a.mp3 (errno 28)".
  what_ = std::string(CodeName(code_)) + ": " + path_.string();
  if (cause) what_ += std::string(" (") + lyrics::Error(*cause).what() + ")";
  if (error_number != 0) what_ += " (errno " + std::to_string(error_number) + ")";
  return what_.c_str();
}

}  // namespace tags
