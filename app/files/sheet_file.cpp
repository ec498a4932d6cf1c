/*
 * Guards a save against overwriting changes made by another program. Remember notes the path with
 * a size and hash of the content at that moment; MayOverwrite later reads the file again and asks
 * only if the two differ.
 */
#include "app/files/sheet_file.h"

#include <QCoreApplication>
#include <QCryptographicHash>

#include <exception>
#include <system_error>

#include "app/base/prompts.h"
#include "app/base/qt_compat.h"
#include "lyrics/file_io.h"

namespace app {

void SheetFile::Forget() {
  path_.clear();
  content_.reset();
}

bool SheetFile::MayOverwrite(Prompts& prompts, const std::filesystem::path& target) const {
  // With no path or no known content there is nothing to compare, so no question is asked.
  if (path_.isEmpty() || !content_) return true;
  std::error_code error;
  // Compares the files themselves, not the spelling of their paths, so a link to the sheet's file
  // counts as that file. An error, such as a missing file, gives false and the save goes on.
  if (!std::filesystem::equivalent(ToPath(path_), target, error)) return true;
  const std::optional<Content> now = ContentOf(target);
  // A file gone since loses nothing when written anew.
  if (!now || *now == *content_) return true;
  const QString question =
      QCoreApplication::translate("SheetFile", "“%1”在载入或上次保存之后已被其他程序改动。\n"
                                               "仍要保存吗？那些改动将被当前歌词覆盖。")
          .arg(ToQt(target.string()));
  return prompts.Ask(question, {Answer::kYes, Answer::kNo}) == Answer::kYes;
}

std::optional<SheetFile::Content> SheetFile::ContentOf(const std::filesystem::path& path) {
  try {
    const std::string bytes = lyrics::ReadFileBytes(path);
    return Content{bytes.size(), QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                                          QCryptographicHash::Sha256)};
  } catch (const std::exception&) {
    return std::nullopt;  // loading or writing it names the reason
  }
}

void SheetFile::Remember(const QString& path) {
  path_ = path;
  content_ = path.isEmpty() ? std::nullopt : ContentOf(ToPath(path));
}

}  // namespace app
