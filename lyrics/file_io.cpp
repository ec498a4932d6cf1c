#include "lyrics/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

#include "lyrics/error.h"

namespace lyrics {
namespace {

[[noreturn]] void ThrowSystemError(const char* action, const std::filesystem::path& path) {
  throw Error(std::string(action) + "“" + path.string() + "”：" + std::strerror(errno));
}

// Owns a file descriptor; Close() reports the error that a destructor could not.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// A new file beside the target, removed again unless it was renamed into place.
// Its name holds the process id and a counter, so no one else is using it.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::filesystem::path& target) {
    static unsigned counter = 0;
    for (int attempt = 0; file_.get() < 0; ++attempt) {
      path_ = target;
      // A short name of its own: the target's name may already be as long as allowed.
      path_.replace_filename(".tarvelo-" + std::to_string(::getpid()) + "-" +
                             std::to_string(++counter) + ".tmp");
      // 0666 so that the umask decides a new file's permissions, as for any other.
      file_ = FileDescriptor(::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
      if (file_.get() < 0 && (errno != EEXIST || attempt == 100)) {
        ThrowSystemError("无法保存", target);
      }
    }
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (!renamed_) ::unlink(path_.c_str());
  }

  // Writes, flushes to disk, sets the permissions and closes; false with errno set.
  bool Write(std::string_view bytes, std::optional<mode_t> permissions) {
    return WriteAll(file_.get(), bytes) && ::fsync(file_.get()) == 0 &&
           (!permissions || ::fchmod(file_.get(), *permissions) == 0) && file_.Close();
  }

  bool RenameTo(const std::filesystem::path& target) {
    renamed_ = ::rename(path_.c_str(), target.c_str()) == 0;
    return renamed_;
  }

 private:
  std::filesystem::path path_;
  FileDescriptor file_{-1};
  bool renamed_ = false;
};

std::optional<mode_t> ExistingPermissions(const std::filesystem::path& path) {
  struct stat status;
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return status.st_mode & 07777;
}

// Saving through a symbolic link writes the file it points to and keeps the link.
std::filesystem::path ResolvedTarget(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_symlink(path, error)) return path;
  const std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
  return error ? path : target;
}

}  // namespace

std::string ReadFileBytes(const std::filesystem::path& path) {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) ThrowSystemError("无法打开", path);
  std::string bytes;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) ThrowSystemError("无法读取", path);
    if (count == 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(count));
  }
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  const std::filesystem::path target = ResolvedTarget(path);
  const std::optional<mode_t> permissions = ExistingPermissions(target);
  TemporaryFile temporary(target);
  if (!temporary.Write(bytes, permissions) || !temporary.RenameTo(target)) {
    ThrowSystemError("无法保存", path);
  }
}

}  // namespace lyrics
