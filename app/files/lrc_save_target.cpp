/*
 * Settles where an LRC save goes and in which encoding, and writes nothing itself. ChooseLrcTarget
 * runs the dialog, pairs the path with the encoding of the filter picked, and has MayReplace ask
 * about a file already there. InPlaceTarget needs no dialog, as it hands back the sheet's own path
 * or nothing. RefuseUnencodableLines checks the lines against the chosen encoding; it has to run
 * before the write, and it reports by throwing.
 */
#include "app/files/lrc_save_target.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdint>
#include <system_error>
#include <vector>

#include "app/base/qt_compat.h"
#include "formats/format_registry.h"
#include "lyrics/error.h"
#include "lyrics/utf8.h"

namespace app {
namespace {

using lyrics::TextEncoding;

std::vector<TextEncoding> OfferedEncodings(TextEncoding current) {
  std::vector<TextEncoding> offered = {TextEncoding::kUtf8, TextEncoding::kUtf8Bom, TextEncoding::kGb18030,
                                       TextEncoding::kUtf16LeBom};
  // A UTF-16 BE sheet gets a fifth entry, at index 4; a GB18030 one is already at index 2 and the
  // list stays at four. ChooseLrcTarget counts on this: its search for the current encoding cannot
  // miss.
  if (std::find(offered.begin(), offered.end(), current) == offered.end()) offered.push_back(current);
  return offered;
}

// The text reaches translate() as a variable, which Qt's extraction tool cannot read, so callers
// mark their literals with QT_TRANSLATE_NOOP under this same context.
QString Tr(const char* source) { return QCoreApplication::translate("LrcSaveTarget", source); }

QString FilterFor(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::kUtf8: return Tr(QT_TRANSLATE_NOOP("LrcSaveTarget", "LRC 歌词，UTF-8 (*.lrc)"));
    case TextEncoding::kUtf8Bom: return Tr(QT_TRANSLATE_NOOP("LrcSaveTarget", "LRC 歌词，UTF-8 带 BOM (*.lrc)"));
    case TextEncoding::kGb18030: return Tr(QT_TRANSLATE_NOOP("LrcSaveTarget", "LRC 歌词，GB18030/GBK (*.lrc)"));
    case TextEncoding::kUtf16LeBom:
      return Tr(QT_TRANSLATE_NOOP("LrcSaveTarget", "LRC 歌词，UTF-16 LE 带 BOM (*.lrc)"));
    case TextEncoding::kUtf16BeBom:
      return Tr(QT_TRANSLATE_NOOP("LrcSaveTarget", "LRC 歌词，UTF-16 BE 带 BOM (*.lrc)"));
  }
  return {};
}

// The encoding as the user picks it, for a report naming it.
const char* EncodingLabel(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::kUtf8: return "UTF-8";
    case TextEncoding::kUtf8Bom: return "UTF-8 BOM";
    case TextEncoding::kGb18030: return "GB18030";
    case TextEncoding::kUtf16LeBom: return "UTF-16LE";
    case TextEncoding::kUtf16BeBom: return "UTF-16BE";
  }
  return "";
}

}  // namespace

std::optional<LrcTarget> ChooseLrcTarget(Prompts& prompts, const lyrics::LrcHeader& header,
                                         TextEncoding encoding) {
  const std::vector<TextEncoding> offered = OfferedEncodings(encoding);
  QStringList filters;
  for (const TextEncoding each : offered) filters << FilterFor(each);
  // A position stands for an encoding both before and after the dialog, so filters must keep the
  // order of offered.
  int filter = static_cast<int>(std::find(offered.begin(), offered.end(), encoding) - offered.begin());
  const std::optional<QString> chosen =
      prompts.SaveFileName(Tr(QT_TRANSLATE_NOOP("LrcSaveTarget", "保存LRC歌词")), filters,
                           ToQt(lyrics::ProposedFileName(header)), filter);
  if (!chosen) return std::nullopt;
  // The replace question is about this path, not the name typed: for "song" it is "song.lrc" that
  // must not be lost unasked.
  LrcTarget target{lyrics::LrcTargetPath(ToPath(*chosen)), offered.at(static_cast<std::size_t>(filter))};
  if (!MayReplace(prompts, target.path)) return std::nullopt;
  return target;
}

std::optional<std::filesystem::path> InPlaceTarget(const SheetFile& file) {
  if (file.Path().isEmpty()) return std::nullopt;
  const std::optional<formats::LyricFormat> format = formats::FormatOfFileName(FromQt(file.Path()));
  // Only a name known to be of another format is turned down; one of no known format passes, as
  // lyric text.
  if (format && format != formats::LyricFormat::kLrc) return std::nullopt;
  return ToPath(file.Path());
}

bool MayReplace(Prompts& prompts, const std::filesystem::path& path) {
  std::error_code ignored;  // a name that cannot be looked at fails at the write, with its reason
  if (!std::filesystem::exists(path, ignored)) return true;
  const QString question =
      Tr(QT_TRANSLATE_NOOP("LrcSaveTarget", "文件 \"%1\" 已存在。要替换它吗?")).arg(ToQt(path.string()));
  return prompts.Ask(question, {Answer::kYes, Answer::kNo}) == Answer::kYes;
}

void RefuseUnencodableLines(const std::filesystem::path& path, const lyrics::SheetLines& lines,
                            TextEncoding encoding) {
  const std::vector<lyrics::UnencodableLine> unencodable = lyrics::UnencodableLines(lines, encoding);
  if (unencodable.empty()) return;
  lyrics::Report lines_report{.code = lyrics::Code::kLinesNotEncodable, .name = EncodingLabel(encoding)};
  for (const lyrics::UnencodableLine& line : unencodable) {
    const std::string_view character = lyrics::CharacterAt(line.character, 0);
    lines_report.reasons.push_back(
        {.code = lyrics::Code::kLineNotEncodable,
         .text = line.character,
         .number = static_cast<std::int64_t>(line.line_index + 1),
         .second_number = character.empty() ? -1 : static_cast<std::int64_t>(lyrics::CodePointOf(character))});
  }
  throw lyrics::Error({.code = lyrics::Code::kCannotSave, .path = path.string(), .reasons = {lines_report}});
}

}  // namespace app
