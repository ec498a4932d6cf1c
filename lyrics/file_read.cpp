#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "lyrics/error.h"
#include "lyrics/file_error.h"
#include "lyrics/file_io.h"

namespace lyrics {
namespace {

constexpr char kOpenAction[] = "无法打开";

void RefuseNotRegular(mode_t mode) {
  const std::string reason = NotRegularFileReason(mode);
  if (!reason.empty()) throw Error(reason);
}

std::string TooLargeReason(std::size_t size) {
  char text[160];
  std::snprintf(text, sizeof text, "文件大小为 %.1f MiB（%zu 字节），超过歌词文件的上限 %zu MiB",
                static_cast<double>(size) / (1 << 20), size, kMaxLyricFileBytes >> 20);
  return text;
}

}  // namespace

FileDescriptor OpenRegularFile(const std::filesystem::path& path) {
  struct stat status;
  // Checked before opening as well: opening some devices has effects of its own.
  if (::stat(path.c_str(), &status) != 0) throw Error(std::strerror(errno));
  RefuseNotRegular(status.st_mode);
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file.IsOpen()) throw Error(std::strerror(errno));
  if (::fstat(file.get(), &status) != 0) throw Error(std::strerror(errno));
  RefuseNotRegular(status.st_mode);
  return file;
}

std::string ReadFileBytes(const std::filesystem::path& path) {
  FileDescriptor file;
  struct stat status;
  try {
    file = OpenRegularFile(path);
  } catch (const Error& e) {
    ThrowFileError(kOpenAction, path, e.what());
  }
  if (::fstat(file.get(), &status) != 0) ThrowSystemError(kOpenAction, path);
  const auto size = static_cast<std::size_t>(status.st_size);
  if (size > kMaxLyricFileBytes) ThrowFileError(kOpenAction, path, TooLargeReason(size));

  std::string bytes;
  bytes.reserve(size);
  char buffer[1 << 16];
  for (;;) {
    // One byte past the limit tells a file that grew beyond it while being read.
    const std::size_t wanted = std::min(sizeof buffer, kMaxLyricFileBytes + 1 - bytes.size());
    const ssize_t count = ::read(file.get(), buffer, wanted);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) ThrowSystemError("无法读取", path);
    if (count == 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(count));
    if (bytes.size() > kMaxLyricFileBytes) {
      ThrowFileError(kOpenAction, path, "文件在读取时超过了歌词文件的上限 " +
                                            std::to_string(kMaxLyricFileBytes >> 20) + " MiB");
    }
  }
}

}  // namespace lyrics
