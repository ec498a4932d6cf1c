#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string_view>

#include "lyrics/file_descriptor.h"
#include "lyrics/save_target.h"

namespace lyrics {

// The folder a file of this path is in ("." for a bare name).
std::filesystem::path FolderOf(const std::filesystem::path& path);

// The new content of a file, in a file of the target's folder that has no
// name until it is put in place, so a process killed at any moment leaves
// nothing behind. Where the file system has no unnamed files it has a short
// name of its own (the target's name may already be as long as allowed),
// removed again unless the file was put in place. Every member reporting
// false leaves errno set.
class ReplacementFile {
 public:
  // readable: opened for reading too, for a library that edits the content in place.
  explicit ReplacementFile(const std::filesystem::path& target, bool readable = false);
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;
  ~ReplacementFile();

  // False when no file could be made.
  bool IsOpen() const { return file_.IsOpen(); }
  // Valid while this object lives.
  int Descriptor() const { return file_.get(); }

  bool Write(std::string_view bytes);
  // Appends the whole of the file open as source, from its start.
  bool CopyFrom(int source);
  // EPERM: the user may not give the file this owner or group.
  bool TakeOver(const ExistingFile& existing);
  bool Flush();
  // Gives the file the target's name, replacing what was there.
  bool PutInPlace(const std::filesystem::path& target);

 private:
  bool LinkTo(const std::filesystem::path& name) const;
  template <typename Create>
  bool CreateNamed(Create create);

  std::filesystem::path folder_;
  FileDescriptor file_;
  std::filesystem::path name_;  // the file's name in the folder while it is not in place
};

// The rename is only on disk once the folder is; false with errno set.
bool SyncFolder(const std::filesystem::path& folder);

}  // namespace lyrics
