/*
 * Saves by building a complete replacement and renaming it over the target. The order matters:
 * content and ownership are set and flushed before the rename, so the target's name does not come
 * to stand for half-written data.
 */
#include <cerrno>

#include "lyrics/file_error.h"
#include "lyrics/file_io.h"
#include "lyrics/replacement_file.h"
#include "lyrics/save_target.h"

namespace lyrics {
namespace {

constexpr Code kSaveAction = Code::kCannotSave;

}  // namespace

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  const SaveTarget target = ExamineSaveTarget(path);
  ReplacementFile replacement(target.path);
  if (!replacement.IsOpen()) ThrowSystemError(kSaveAction, path);
  if (!replacement.Write(bytes)) ThrowSystemError(kSaveAction, path);
  if (target.existing && !replacement.TakeOver(*target.existing)) {
    // errno must still be TakeOver's here; EPERM is singled out so that the report can give the
    // owner and group numbers.
    if (errno != EPERM) ThrowSystemError(kSaveAction, path);
    ThrowFileError(kSaveAction, path,
                   {.code = Code::kOwnerNotKept, .number = target.existing->owner, .second_number = target.existing->group});
  }
  if (!replacement.Flush()) ThrowSystemError(kSaveAction, path);
  if (!replacement.PutInPlace(target.path)) ThrowSystemError(kSaveAction, path);
  if (!SyncFolder(FolderOf(target.path))) {
    ThrowFileError(kSaveAction, path, {.code = Code::kFolderNotFlushed, .system_error = errno});
  }
}

}  // namespace lyrics
