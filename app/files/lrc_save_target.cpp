#include "app/files/lrc_save_target.h"

#include <QCoreApplication>

#include <system_error>

#include "app/base/qt_compat.h"
#include "formats/format_registry.h"

namespace app {

std::optional<std::filesystem::path> ChooseLrcTarget(Prompts& prompts,
                                                     const lyrics::LrcHeader& header) {
  const std::optional<QString> chosen =
      prompts.SaveFileName(QCoreApplication::translate("LrcSaveTarget", "保存LRC歌词"), QStringLiteral(".lrc (*.lrc)"),
                           ToQt(lyrics::ProposedFileName(header)));
  if (!chosen) return std::nullopt;
  std::filesystem::path target = lyrics::LrcTargetPath(ToPath(*chosen));
  std::error_code ignored;  // a name that cannot be looked at fails at the write, with its reason
  if (!std::filesystem::exists(target, ignored)) return target;
  const QString question = QCoreApplication::translate("LrcSaveTarget", "文件 \"%1\" 已存在。要替换它吗?")
                               .arg(ToQt(target.string()));
  if (prompts.Ask(question, {Answer::kYes, Answer::kNo}) != Answer::kYes) return std::nullopt;
  return target;
}

std::optional<std::filesystem::path> InPlaceTarget(const SheetFile& file) {
  if (file.Path().isEmpty()) return std::nullopt;
  const std::optional<formats::LyricFormat> format = formats::FormatOfFileName(FromQt(file.Path()));
  if (format && format != formats::LyricFormat::kLrc) return std::nullopt;
  return ToPath(file.Path());
}

}  // namespace app
