/*
 * Builds the reports for file failures, with the cause nested under the action that failed.
 * ThrowSystemError goes through ThrowFileError, while NotRegularFileReason returns its report
 * instead of throwing.
 */
#include "lyrics/file_error.h"

#include <sys/stat.h>

#include <cerrno>
#include <utility>

#include "lyrics/error.h"

namespace lyrics {

void ThrowFileError(Code action, const std::filesystem::path& path, Report reason) {
  throw Error({.code = action, .path = path.string(), .reasons = {std::move(reason)}});
}

void ThrowSystemError(Code action, const std::filesystem::path& path) {
  // errno is read only here, so no call that may change it can come between the failure and this
  // one.
  ThrowFileError(action, path, SystemErrorReport(errno));
}

Report SystemErrorReport(int error_number) {
  return {.code = Code::kSystemError, .system_error = error_number};
}

std::optional<Report> NotRegularFileReason(mode_t mode) {
  // The mask drops the permission bits: 0100644 leaves S_IFREG.
  switch (mode & S_IFMT) {
    case S_IFREG: return std::nullopt;
    case S_IFDIR: return Report{.code = Code::kIsFolder};
    case S_IFIFO: return Report{.code = Code::kIsFifo};
    case S_IFCHR: return Report{.code = Code::kIsCharacterDevice};
    case S_IFBLK: return Report{.code = Code::kIsBlockDevice};
    case S_IFSOCK: return Report{.code = Code::kIsSocket};
    default: return Report{.code = Code::kIsSpecialFile};
  }
}

}  // namespace lyrics
