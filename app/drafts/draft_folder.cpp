/*
 * Works on the files of one folder through the descriptor the constructor opens, so renaming or
 * replacing the folder's path later does not lead these calls elsewhere. Reading takes two steps:
 * OpenOwn gives a checked descriptor with its status, and ReadWhole takes the bytes from it.
 * WritePrivate builds a new file aside and renames it over the name, so StillNames turns false for
 * a file opened before. A lock likewise belongs to the file that was opened and does not pass to a
 * new file put under its name.
 */
#include "app/drafts/draft_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "lyrics/file_error.h"

namespace app {
namespace {

constexpr mode_t kPrivate = 0600;

struct CloseDir {
  void operator()(DIR* dir) const { ::closedir(dir); }
};

// Expects the status of an already open descriptor, so the answer concerns the very file in hand
// and not whatever the name leads to a moment later. Directories, FIFOs and devices fail the first
// test.
bool IsOwnRegularFile(const struct stat& status) {
  return S_ISREG(status.st_mode) && status.st_uid == ::geteuid();
}

}  // namespace

DraftFolder::DraftFolder(const std::filesystem::path& path) : path_(path) {
  std::error_code error;
  // The error is not looked at: if the folder could not be created, the open below fails and its
  // errno becomes the reason.
  std::filesystem::create_directories(path, error);
  // O_NOFOLLOW refuses a link as the last part of the path only; links among the parent folders
  // are still followed.
  folder_ = lyrics::FileDescriptor(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!folder_.IsOpen()) failure_ = errno;
}

std::vector<std::string> DraftFolder::Names() const {
  std::vector<std::string> names;
  // fdopendir takes the descriptor it is given: a duplicate, so the folder stays open.
  const int listed = ::fcntl(folder_.get(), F_DUPFD_CLOEXEC, 0);
  if (listed < 0) return names;
  const std::unique_ptr<DIR, CloseDir> dir(::fdopendir(listed));
  // After a success the DIR owns the duplicate and closedir closes it. After a failure it still
  // belongs to this method, which has to close it by hand.
  if (!dir) {
    ::close(listed);
    return names;
  }
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  return names;
}

// O_NONBLOCK lets the open of a FIFO return at once instead of waiting for a writer, and the type
// check then turns it away. O_NOCTTY keeps a terminal device from becoming the controlling
// terminal.
std::optional<OwnFile> DraftFolder::OpenOwn(const std::string& name) const {
  OwnFile own{lyrics::FileDescriptor(
                  ::openat(folder_.get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)),
              {}};
  if (!own.file.IsOpen() || ::fstat(own.file.get(), &own.status) != 0) return std::nullopt;
  if (!IsOwnRegularFile(own.status)) {
    // The calls before this succeeded and left no meaningful errno, so the refusal has to set one
    // for the caller.
    errno = EPERM;
    return std::nullopt;
  }
  return own;
}

// Device and inode together identify a file. As long as the OwnFile is open its inode cannot be
// given to a new file, so a match cannot come from a reused number. A missing name gives false.
bool DraftFolder::StillNames(const std::string& name, const OwnFile& file) const {
  const std::optional<struct stat> status = StatusOf(name);
  return status && status->st_dev == file.status.st_dev && status->st_ino == file.status.st_ino;
}

// Unlike OpenOwn this needs no read permission on the file and accepts other owners and types, so
// it tells about a file without vouching for it.
std::optional<struct stat> DraftFolder::StatusOf(const std::string& name) const {
  struct stat status;
  if (::fstatat(folder_.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
  return status;
}

LockedFile DraftFolder::Lock(const std::string& name) const {
  LockedFile lock;
  lyrics::FileDescriptor file(
      ::openat(folder_.get(), name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kPrivate));
  struct stat status;
  if (!file.IsOpen() || ::fstat(file.get(), &status) != 0) {
    lock.failure_ = errno;
    return lock;
  }
  // The check comes before flock, so a file of another user is closed again without having been
  // locked.
  if (!IsOwnRegularFile(status)) {
    lock.failure_ = EPERM;
    return lock;
  }
  // flock belongs to the open file and not to the process, so a second Lock of the same name
  // within this program is refused as well while the first LockedFile lives.
  if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) {
    // A lock held elsewhere is an expected outcome and is reported as 0, so callers must ask
    // Locked() first: 0 alone does not mean success.
    lock.failure_ = errno == EWOULDBLOCK ? 0 : errno;
    return lock;
  }
  // The lock lasts until this descriptor is closed, so it moves into the result; on the earlier
  // returns the local descriptor closes itself.
  lock.file_ = std::move(file);
  return lock;
}

void DraftFolder::WritePrivate(const std::string& name, std::string_view bytes) const {
  const std::string temporary = name + ".tmp";
  ::unlinkat(folder_.get(), temporary.c_str(), 0);  // left by a write that failed
  // Unnamed until written, so a program killed on the way leaves nothing;
  // file systems without unnamed files get the temporary name at once.
  lyrics::FileDescriptor file(::openat(folder_.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, kPrivate));
  const bool unnamed = file.IsOpen();
  if (!unnamed) {
    // O_EXCL makes the open fail if the temporary name exists again, so bytes go into a new file
    // and not into one somebody else put there.
    file = lyrics::FileDescriptor(::openat(folder_.get(), temporary.c_str(),
                                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPrivate));
  }
  // An unnamed file gets its name by linking its entry under /proc/self/fd. That entry is a
  // symbolic link, which is why linkat below needs AT_SYMLINK_FOLLOW.
  const std::string self = "/proc/self/fd/" + std::to_string(file.get());
  // The order matters: fsync comes before the rename, so the name does not come to stand for data
  // that is not yet on disk. linkat cannot replace an existing file, so an unnamed file is first
  // linked to the temporary name and then renamed over the target. The chain stops at the first
  // step that fails.
  const bool written =
      file.IsOpen() && file.WriteAll(bytes) && ::fsync(file.get()) == 0 &&
      (!unnamed || ::linkat(AT_FDCWD, self.c_str(), folder_.get(), temporary.c_str(), AT_SYMLINK_FOLLOW) == 0) &&
      ::renameat(folder_.get(), temporary.c_str(), folder_.get(), name.c_str()) == 0;
  if (written) return;
  // Kept aside because the unlinkat that follows can overwrite errno, and the exception should
  // tell why the write failed.
  const int error = errno;
  ::unlinkat(folder_.get(), temporary.c_str(), 0);
  errno = error;
  lyrics::ThrowSystemError(lyrics::Code::kCannotSave, path_ / name);
}

// An existing file named to is replaced in the same step, so a caller who wants to keep it must
// check beforehand.
bool DraftFolder::Rename(const std::string& from, const std::string& to) const {
  return ::renameat(folder_.get(), from.c_str(), folder_.get(), to.c_str()) == 0;
}

// The result is dropped, so removing a name that is already gone passes silently.
void DraftFolder::Remove(const std::string& name) const { ::unlinkat(folder_.get(), name.c_str(), 0); }

// Reads with pread from offset 0 and leaves the descriptor's own position alone, so the same open
// file can be read again from the start.
std::optional<std::string> ReadWhole(const lyrics::FileDescriptor& file, std::size_t limit) {
  std::string bytes;
  char buffer[1 << 16];
  for (;;) {
    // Asks for one byte beyond the limit, which tells a file that just fits from one that is too
    // long. With a limit of 100 the first read wants 101 bytes: a file of 100 bytes then meets the
    // end on the next read and is returned, while one of 101 fails with EFBIG.
    const std::size_t wanted = std::min(sizeof buffer, limit + 1 - bytes.size());
    const ssize_t count = ::pread(file.get(), buffer, wanted, static_cast<off_t>(bytes.size()));
    // A signal interrupted the read before any byte arrived, so the same offset is tried again.
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return std::nullopt;
    if (count == 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(count));
    if (bytes.size() > limit) {
      errno = EFBIG;
      return std::nullopt;
    }
  }
}

}  // namespace app
