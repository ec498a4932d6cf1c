#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "lyrics/file_error.h"
#include "lyrics/file_io.h"
#include "lyrics/save_target.h"

namespace lyrics {
namespace {

constexpr char kSaveAction[] = "无法保存";
// 0666 so that the umask decides a new file's permissions, as for any other.
constexpr mode_t kNewFileMode = 0666;

std::filesystem::path FolderOf(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : ".";
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The new content, in a file of the target's folder that has no name until it
// is put in place, so a process killed at any moment leaves nothing behind.
// Where the file system has no unnamed files it has a short name of its own
// (the target's name may already be as long as allowed), removed again unless
// the file was put in place.
class ReplacementFile {
 public:
  explicit ReplacementFile(const std::filesystem::path& target) : folder_(FolderOf(target)) {
    file_ = FileDescriptor(::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, kNewFileMode));
    // EISDIR and EINVAL come from kernels and EOPNOTSUPP from file systems without O_TMPFILE.
    if (!file_.IsOpen() && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
      CreateNamed([this](const std::filesystem::path& name) {
        file_ = FileDescriptor(
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode));
        return file_.IsOpen();
      });
    }
  }
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;
  ~ReplacementFile() {
    if (!name_.empty()) ::unlink(name_.c_str());
  }

  // False with errno set when no file could be made.
  bool IsOpen() const { return file_.IsOpen(); }

  // Each is false with errno set.
  bool Write(std::string_view bytes) { return WriteAll(file_.get(), bytes); }
  // EPERM: the user may not give the file this owner or group.
  bool TakeOver(const ExistingFile& existing) {
    // The owner first: a change of owner clears set-id bits that fchmod then restores.
    return ::fchown(file_.get(), existing.owner, existing.group) == 0 &&
           ::fchmod(file_.get(), existing.permissions) == 0;
  }
  bool Flush() { return ::fsync(file_.get()) == 0; }

  // Gives the file the target's name, replacing what was there; false with errno set.
  bool PutInPlace(const std::filesystem::path& target) {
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

 private:
  // Gives the unnamed file a name; false with errno set.
  bool LinkTo(const std::filesystem::path& name) const {
    const std::string self = "/proc/self/fd/" + std::to_string(file_.get());
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
  }

  // Calls create with fresh names in the folder until one is taken; the
  // process id and a counter keep them apart from anyone else's.
  template <typename Create>
  bool CreateNamed(Create create) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::filesystem::path name = folder_ / (".tarvelo-" + std::to_string(::getpid()) +
                                                    "-" + std::to_string(++counter) + ".tmp");
      if (create(name)) {
        name_ = name;
        return true;
      }
      if (errno != EEXIST) return false;
    }
    return false;
  }

  std::filesystem::path folder_;
  FileDescriptor file_;
  std::filesystem::path name_;  // the file's name in the folder while it is not in place
};

std::string OwnerText(const ExistingFile& existing) {
  return "用户 " + std::to_string(existing.owner) + "、组 " + std::to_string(existing.group);
}

// The rename is only on disk once the folder is.
bool SyncFolder(const std::filesystem::path& folder) {
  const FileDescriptor file(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // Some file systems cannot sync a folder (EINVAL): there is nothing more to do there.
  return file.IsOpen() && (::fsync(file.get()) == 0 || errno == EINVAL);
}

}  // namespace

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  const SaveTarget target = ExamineSaveTarget(path);
  ReplacementFile replacement(target.path);
  if (!replacement.IsOpen()) ThrowSystemError(kSaveAction, path);
  if (!replacement.Write(bytes)) ThrowSystemError(kSaveAction, path);
  if (target.existing && !replacement.TakeOver(*target.existing)) {
    if (errno != EPERM) ThrowSystemError(kSaveAction, path);
    ThrowFileError(kSaveAction, path, "文件属于" + OwnerText(*target.existing) +
                                         "，保存后的文件无法保留这个所有者和组，文件未改动");
  }
  if (!replacement.Flush()) ThrowSystemError(kSaveAction, path);
  if (!replacement.PutInPlace(target.path)) ThrowSystemError(kSaveAction, path);
  if (!SyncFolder(FolderOf(target.path))) {
    ThrowFileError(kSaveAction, path, std::string("文件已写入，但其所在文件夹未能写入磁盘（") +
                                          std::strerror(errno) + "）");
  }
}

}  // namespace lyrics
