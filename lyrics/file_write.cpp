#include <cerrno>
#include <cstring>
#include <string>

#include "lyrics/file_error.h"
#include "lyrics/file_io.h"
#include "lyrics/replacement_file.h"
#include "lyrics/save_target.h"

namespace lyrics {
namespace {

constexpr char kSaveAction[] = "无法保存";

std::string OwnerText(const ExistingFile& existing) {
  return "用户 " + std::to_string(existing.owner) + "、组 " + std::to_string(existing.group);
}

}  // namespace

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  const SaveTarget target = ExamineSaveTarget(path);
  ReplacementFile replacement(target.path);
  if (!replacement.IsOpen()) ThrowSystemError(kSaveAction, path);
  if (!replacement.Write(bytes)) ThrowSystemError(kSaveAction, path);
  if (target.existing && !replacement.TakeOver(*target.existing)) {
    if (errno != EPERM) ThrowSystemError(kSaveAction, path);
    ThrowFileError(kSaveAction, path, "文件属于" + OwnerText(*target.existing) +
                                         "，保存后的文件无法保留这个所有者和组，文件未改动");
  }
  if (!replacement.Flush()) ThrowSystemError(kSaveAction, path);
  if (!replacement.PutInPlace(target.path)) ThrowSystemError(kSaveAction, path);
  if (!SyncFolder(FolderOf(target.path))) {
    ThrowFileError(kSaveAction, path, std::string("文件已写入，但其所在文件夹未能写入磁盘（") +
                                          std::strerror(errno) + "）");
  }
}

}  // namespace lyrics
