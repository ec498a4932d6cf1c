#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>

namespace lyrics {

// What a save must keep of the file it replaces.
struct ExistingFile {
  uid_t owner;
  gid_t group;
  mode_t permissions;
};

// The file a save to a chosen name writes.
struct SaveTarget {
  std::filesystem::path path;           // symbolic links followed; may not exist yet
  std::optional<ExistingFile> existing;  // nullopt when the save creates the file
};

// Follows chosen through its links and looks at what is there. Throws Error
// naming chosen when the save must not go ahead: the file is not a regular
// file, the user may not write it, or the folder it goes in does not exist.
SaveTarget ExamineSaveTarget(const std::filesystem::path& chosen);

}  // namespace lyrics
