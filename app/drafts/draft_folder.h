#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lyrics/file_descriptor.h"

namespace app {

// An open file whose flock is held for the object's life.
class LockedFile {
 public:
  LockedFile() = default;

  bool Locked() const { return file_.IsOpen(); }
  // Why the lock was not taken: errno (ELOOP for a link, EPERM for a file of
  // another user), or 0 when another process holds it.
  int Failure() const { return failure_; }

 private:
  friend class DraftFolder;
  lyrics::FileDescriptor file_;
  int failure_ = 0;
};

// A file of the folder opened for reading, and what fstat said of it.
struct OwnFile {
  lyrics::FileDescriptor file;
  struct stat status;
};

// The recovery folder, opened once without following a link, and the names in
// it, each reached through the open folder and never followed as a link: a
// draft or lock that is a link is neither read, written nor locked, and files
// of another user are not touched. Nothing here blocks on a FIFO.
class DraftFolder {
 public:
  DraftFolder() = default;
  // Creates the folder (and its parents) when missing; errno in Failure() when
  // it cannot be opened, and every other call then fails too.
  explicit DraftFolder(const std::filesystem::path& path);

  bool IsOpen() const { return folder_.IsOpen(); }
  int Failure() const { return failure_; }
  const std::filesystem::path& Path() const { return path_; }

  // The names in the folder, "." and ".." left out.
  std::vector<std::string> Names() const;

  // A regular file of this user, opened for reading; nullopt with errno set
  // (ENOENT, ELOOP for a link, EPERM for another user's or a special file).
  std::optional<OwnFile> OpenOwn(const std::string& name) const;
  // Whether name is still the file that was opened (not removed or replaced).
  bool StillNames(const std::string& name, const OwnFile& file) const;
  // The file's modification time and owner, links not followed; nullopt when
  // it is missing.
  std::optional<struct stat> StatusOf(const std::string& name) const;

  // Creates the file (0600) when missing, and takes its flock without waiting.
  LockedFile Lock(const std::string& name) const;

  // Replaces name with bytes in a new file of this user, readable by no one
  // else (0600), flushed and put in place by one rename: a link at name is
  // replaced, never followed. Throws lyrics::Error naming the file.
  void WritePrivate(const std::string& name, std::string_view bytes) const;
  // False with errno set.
  bool Rename(const std::string& from, const std::string& to) const;
  void Remove(const std::string& name) const;

 private:
  std::filesystem::path path_;
  lyrics::FileDescriptor folder_;
  int failure_ = 0;
};

// The whole content of an open file, at most limit bytes; nullopt with errno
// set (EFBIG past the limit).
std::optional<std::string> ReadWhole(const lyrics::FileDescriptor& file, std::size_t limit);

}  // namespace app
