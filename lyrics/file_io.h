#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "lyrics/file_descriptor.h"

namespace lyrics {

// Lyric files above this size are refused: far more than any lyric, far less
// than would exhaust memory.
inline constexpr std::size_t kMaxLyricFileBytes = std::size_t{64} << 20;

// Opens path (links followed) for reading without ever blocking. Only a regular
// file is accepted, checked on the open descriptor, so a FIFO or a device,
// even one swapped in after a check, is refused at once. Throws Error whose
// report is the reason alone (kIsFifo…, or kSystemError), for the caller to
// name the file.
FileDescriptor OpenRegularFile(const std::filesystem::path& path);

// The whole content of a lyric file; nothing beyond kMaxLyricFileBytes is
// read. Throws Error kCannotOpen or kCannotRead with the reason (not a
// regular file, too large, the system's reason).
std::string ReadFileBytes(const std::filesystem::path& path);

// Replaces the file's content with bytes, or creates it. The new content is
// written to an unnamed file in the same folder (a named temporary only where
// the file system has no unnamed ones), flushed to disk and put in place by a
// rename; the folder is then flushed too. A save through a symbolic link
// writes the file it points to, creating it if need be, and keeps the link.
// A replaced file keeps its permissions, owner and group; a file the user may
// not write, or whose owner the replacement could not keep, is refused. On
// failure the file is as it was, no temporary is left, and Error names the
// file and the reason.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace lyrics
