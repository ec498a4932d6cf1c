#include "lyrics/save_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "lyrics/file_descriptor.h"
#include "lyrics/file_error.h"

namespace lyrics {
namespace {

constexpr char kSaveAction[] = "无法保存";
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
    if (error) ThrowFileError(kSaveAction, chosen, error.message());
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
  std::string reason = "文件夹“" + folder.string() + "”不存在（" + std::strerror(errno) + "）";
  if (target != chosen) reason += "，“" + chosen.filename().string() + "”是指向“" + target.string() + "”的链接";
  ThrowFileError(kSaveAction, chosen, reason);
}

// Opening for writing, without truncating, asks the kernel itself whether the
// user may write the file: permissions, access lists, read-only mounts.
ExistingFile ExamineExisting(const std::filesystem::path& chosen, const std::filesystem::path& target,
                             mode_t mode) {
  // Checked before opening: opening some devices has effects of its own.
  const std::string not_regular = NotRegularFileReason(mode);
  if (!not_regular.empty()) ThrowFileError(kSaveAction, chosen, not_regular);
  FileDescriptor file(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file.IsOpen() && (errno == EACCES || errno == EPERM || errno == EROFS)) {
    ThrowFileError(kSaveAction, chosen, std::string("没有写入这个文件的权限（") +
                                            std::strerror(errno) + "），文件未改动");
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
