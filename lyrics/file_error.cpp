#include "lyrics/file_error.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "lyrics/error.h"

namespace lyrics {

void ThrowFileError(std::string_view action, const std::filesystem::path& path,
                    std::string_view reason) {
  throw Error(std::string(action) + "“" + path.string() + "”：" + std::string(reason));
}

void ThrowSystemError(std::string_view action, const std::filesystem::path& path) {
  ThrowFileError(action, path, std::strerror(errno));
}

std::string NotRegularFileReason(mode_t mode) {
  const char* kind = nullptr;
  switch (mode & S_IFMT) {
    case S_IFREG: return {};
    case S_IFDIR: return "是文件夹，不是文件";
    case S_IFIFO: kind = "命名管道 (FIFO)"; break;
    case S_IFCHR: kind = "字符设备"; break;
    case S_IFBLK: kind = "块设备"; break;
    case S_IFSOCK: kind = "套接字"; break;
    default: kind = "特殊文件"; break;
  }
  return std::string("是") + kind + "，不是普通文件";
}

}  // namespace lyrics
