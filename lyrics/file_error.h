#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>

#include "lyrics/report.h"

namespace lyrics {

// Throws Error {action, path, reasons: {reason}}, e.g. kCannotSave "a.lrc" for kNoWritePermission.
[[noreturn]] void ThrowFileError(Code action, const std::filesystem::path& path, Report reason);

// ThrowFileError with errno as the reason.
[[noreturn]] void ThrowSystemError(Code action, const std::filesystem::path& path);

// kSystemError for the error number.
Report SystemErrorReport(int error_number);

// What a file of this st_mode is when it is not a regular file (kIsFolder,
// kIsFifo…); nullopt for a regular file.
std::optional<Report> NotRegularFileReason(mode_t mode);

}  // namespace lyrics
