/*
 * Reads a whole lyric file into memory under one size limit. OpenRegularFile throws the bare
 * reason, and ReadFileBytes catches it and adds the path. The size is checked once from the
 * descriptor and again as the bytes arrive, because the file can change in between.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <utility>

#include "lyrics/error.h"
#include "lyrics/file_error.h"
#include "lyrics/file_io.h"

namespace lyrics {
namespace {

void RefuseNotRegular(mode_t mode) {
  if (std::optional<Report> reason = NotRegularFileReason(mode)) throw Error(std::move(*reason));
}

// Reads errno, so call it straight after the system call that failed.
[[noreturn]] void ThrowErrno() { throw Error(SystemErrorReport(errno)); }

}  // namespace

FileDescriptor OpenRegularFile(const std::filesystem::path& path) {
  struct stat status;
  // Checked before opening as well: opening some devices has effects of its own.
  if (::stat(path.c_str(), &status) != 0) ThrowErrno();
  RefuseNotRegular(status.st_mode);
  // O_NONBLOCK keeps the open from waiting for a FIFO's writer, and O_NOCTTY keeps a terminal from
  // becoming the process's controlling one.
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file.IsOpen()) ThrowErrno();
  if (::fstat(file.get(), &status) != 0) ThrowErrno();
  RefuseNotRegular(status.st_mode);
  return file;
}

std::string ReadFileBytes(const std::filesystem::path& path) {
  FileDescriptor file;
  struct stat status;
  try {
    file = OpenRegularFile(path);
  } catch (const Error& e) {
    ThrowFileError(Code::kCannotOpen, path, e.report());
  }
  if (::fstat(file.get(), &status) != 0) ThrowSystemError(Code::kCannotOpen, path);
  const auto size = static_cast<std::size_t>(status.st_size);
  if (size > kMaxLyricFileBytes) {
    ThrowFileError(Code::kCannotOpen, path,
                   {.code = Code::kFileTooLarge,
                    .number = static_cast<std::int64_t>(size),
                    .second_number = static_cast<std::int64_t>(kMaxLyricFileBytes)});
  }

  std::string bytes;
  // Only saves regrowth: the loop reads to the end of the file whatever size fstat gave.
  bytes.reserve(size);
  char buffer[1 << 16];
  for (;;) {
    // One byte past the limit tells a file that grew beyond it while being read.
    const std::size_t wanted = std::min(sizeof buffer, kMaxLyricFileBytes + 1 - bytes.size());
    const ssize_t count = ::read(file.get(), buffer, wanted);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) ThrowSystemError(Code::kCannotRead, path);
    // wanted is at least 1, since bytes is within the limit at the top of each round, so 0 can
    // only mean the end of the file.
    if (count == 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(count));
    if (bytes.size() > kMaxLyricFileBytes) {
      ThrowFileError(Code::kCannotOpen, path,
                     {.code = Code::kFileGrewTooLarge, .second_number = static_cast<std::int64_t>(kMaxLyricFileBytes)});
    }
  }
}

}  // namespace lyrics
