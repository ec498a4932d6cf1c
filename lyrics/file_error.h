#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace lyrics {

// Throws Error "<action>“<path>”：<reason>", e.g. "无法保存“a.lrc”：文件是只读的".
[[noreturn]] void ThrowFileError(std::string_view action, const std::filesystem::path& path,
                                 std::string_view reason);

// ThrowFileError with the system's words for errno as the reason.
[[noreturn]] void ThrowSystemError(std::string_view action, const std::filesystem::path& path);

// What a file of this st_mode is when it is not a regular file, e.g.
// "是命名管道 (FIFO)，不是普通文件"; empty for a regular file.
std::string NotRegularFileReason(mode_t mode);

}  // namespace lyrics
