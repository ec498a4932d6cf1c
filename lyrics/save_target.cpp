#include "lyrics/save_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <utility>

#include "lyrics/file_descriptor.h"
#include "lyrics/file_error.h"

namespace lyrics {
namespace {

constexpr Code kSaveAction = Code::kCannotSave;
// As the kernel's own limit on links followed in one path.
constexpr int kMaxLinksFollowed = 40;

// The path with its last component's links followed to the end. Links in the
// folders above need no following: a rename through them lands in the right place.
std::filesystem::path FollowLinks(const std::filesystem::path& chosen) {
  std::filesystem::path current = chosen;
  for (int followed = 0;; ++followed) {
    struct stat status;
    if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return current;
    std::error_code error;
    const std::filesystem::path link = std::filesystem::read_symlink(current, error);
    if (error) ThrowFileError(kSaveAction, chosen, SystemErrorReport(error.value()));
    if (followed == kMaxLinksFollowed) {
      errno = ELOOP;
      ThrowSystemError(kSaveAction, chosen);
    }
    current = link.is_absolute() ? link : current.parent_path() / link;
  }
}

void RequireFolder(const std::filesystem::path& chosen, const std::filesystem::path& target) {
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  struct stat status;
  if (::stat(folder.c_str(), &status) == 0) return;
  Report reason{.code = Code::kFolderMissing, .path = folder.string(), .system_error = errno};
  if (target != chosen) {
    reason.reasons.push_back({.code = Code::kIsLinkTo, .path = chosen.filename().string(), .name = target.string()});
  }
  ThrowFileError(kSaveAction, chosen, std::move(reason));
}

// Opening for writing, without truncating, asks the kernel itself whether the
// user may write the file: permissions, access lists, read-only mounts.
ExistingFile ExamineExisting(const std::filesystem::path& chosen, const std::filesystem::path& target,
                             mode_t mode) {
  // Checked before opening: opening some devices has effects of its own.
  if (std::optional<Report> not_regular = NotRegularFileReason(mode)) {
    ThrowFileError(kSaveAction, chosen, std::move(*not_regular));
  }
  FileDescriptor file(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file.IsOpen() && (errno == EACCES || errno == EPERM || errno == EROFS)) {
    ThrowFileError(kSaveAction, chosen, {.code = Code::kNoWritePermission, .system_error = errno});
  }
  struct stat status;
  if (!file.IsOpen() || ::fstat(file.get(), &status) != 0) ThrowSystemError(kSaveAction, chosen);
  return {status.st_uid, status.st_gid, static_cast<mode_t>(status.st_mode & 07777)};
}

}  // namespace

SaveTarget ExamineSaveTarget(const std::filesystem::path& chosen) {
  SaveTarget target{FollowLinks(chosen), std::nullopt};
  struct stat status;
  if (::stat(target.path.c_str(), &status) == 0) {
    target.existing = ExamineExisting(chosen, target.path, status.st_mode);
  } else {
    RequireFolder(chosen, target.path);
  }
  return target;
}

}  // namespace lyrics
