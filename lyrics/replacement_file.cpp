#include "lyrics/replacement_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace lyrics {
namespace {

// 0666 so that the umask decides a new file's permissions, as for any other.
constexpr mode_t kNewFileMode = 0666;

// A plain read and write loop, where the kernel cannot copy between the two files.
bool CopyByReading(int source, const FileDescriptor& target) {
  char buffer[1 << 16];
  for (;;) {
    const ssize_t count = ::read(source, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return count == 0;
    if (!target.WriteAll({buffer, static_cast<std::size_t>(count)})) return false;
  }
}

}  // namespace

std::filesystem::path FolderOf(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : ".";
}

ReplacementFile::ReplacementFile(const std::filesystem::path& target, bool readable)
    : folder_(FolderOf(target)) {
  const int access = readable ? O_RDWR : O_WRONLY;
  file_ = FileDescriptor(::open(folder_.c_str(), O_TMPFILE | access | O_CLOEXEC, kNewFileMode));
  // EISDIR and EINVAL come from kernels and EOPNOTSUPP from file systems without O_TMPFILE.
  if (!file_.IsOpen() && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
    CreateNamed([this, access](const std::filesystem::path& name) {
      file_ = FileDescriptor(::open(name.c_str(), access | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode));
      return file_.IsOpen();
    });
  }
}

ReplacementFile::~ReplacementFile() {
  if (!name_.empty()) ::unlink(name_.c_str());
}

bool ReplacementFile::Write(std::string_view bytes) { return file_.WriteAll(bytes); }

bool ReplacementFile::CopyFrom(int source) {
  if (::lseek(source, 0, SEEK_SET) != 0) return false;
  for (;;) {
    // In the kernel, without passing through this process, where the two file systems allow.
    const ssize_t copied = ::copy_file_range(source, nullptr, file_.get(), nullptr, 1 << 30, 0);
    if (copied == 0) return true;
    if (copied > 0) continue;
    if (errno == EINTR) continue;
    if (errno != EXDEV && errno != EINVAL && errno != EOPNOTSUPP && errno != ENOSYS) return false;
    return CopyByReading(source, file_);
  }
}

bool ReplacementFile::TakeOver(const ExistingFile& existing) {
  // The owner first: a change of owner clears set-id bits that fchmod then restores.
  return ::fchown(file_.get(), existing.owner, existing.group) == 0 &&
         ::fchmod(file_.get(), existing.permissions) == 0;
}

bool ReplacementFile::Flush() { return ::fsync(file_.get()) == 0; }

bool ReplacementFile::PutInPlace(const std::filesystem::path& target) {
  if (name_.empty()) {
    // A new file takes its name in one step; a replacement needs a name to
    // rename from, for link() never replaces.
    if (LinkTo(target)) return true;
    if (errno != EEXIST) return false;
    if (!CreateNamed([this](const std::filesystem::path& name) { return LinkTo(name); })) {
      return false;
    }
  }
  if (::rename(name_.c_str(), target.c_str()) != 0) return false;
  name_.clear();
  return true;
}

// Gives the unnamed file a name; false with errno set.
bool ReplacementFile::LinkTo(const std::filesystem::path& name) const {
  const std::string self = "/proc/self/fd/" + std::to_string(file_.get());
  return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

// Calls create with fresh names in the folder until one is taken; the
// process id and a counter keep them apart from anyone else's.
template <typename Create>
bool ReplacementFile::CreateNamed(Create create) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path name = folder_ / (".tarvelo-" + std::to_string(::getpid()) + "-" +
                                                  std::to_string(++counter) + ".tmp");
    if (create(name)) {
      name_ = name;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

bool SyncFolder(const std::filesystem::path& folder) {
  const FileDescriptor file(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // Some file systems cannot sync a folder (EINVAL): there is nothing more to do there.
  return file.IsOpen() && (::fsync(file.get()) == 0 || errno == EINVAL);
}

}  // namespace lyrics
