#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lyrics {

// The whole content of the file. Throws Error naming the file and the system's reason.
std::string ReadFileBytes(const std::filesystem::path& path);

// Replaces the file's content with bytes, or creates it: a temporary file beside
// it is written, flushed to disk and renamed over it, so the file is never seen
// half written. A replaced file keeps its permissions. On failure the file is as
// it was, the temporary is gone, and Error names the file and the system's reason.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace lyrics
