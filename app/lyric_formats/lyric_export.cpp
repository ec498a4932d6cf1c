/*
 * Carries out one export from the time check to the written file. ExportLyrics checks the times,
 * asks about any problems, lets ChooseExportTarget settle the path, and converts and writes last,
 * so a user who stops at any question leaves the disk as it was. ExportText is the conversion
 * alone, with no dialogs and no file.
 */
#include "app/lyric_formats/lyric_export.h"

#include <QCoreApplication>

#include <string>
#include <vector>

#include "app/base/qt_compat.h"
#include "app/files/lrc_save_target.h"
#include "app/lyric_formats/time_problem_list.h"
#include "formats/lrc_conversion.h"
#include "formats/time_check.h"
#include "lyrics/file_io.h"
#include "lyrics/text_encoding.h"

namespace app {
namespace {

QString Tr(const char* source) { return QCoreApplication::translate("LyricExport", source); }

// The save dialog's one filter: "TTML (*.ttml)".
QString FilterFor(formats::LyricFormat format) {
  // The extension comes with its dot. The label drops it with mid(1) while the pattern keeps it,
  // since the star stands right before it.
  const QString extension = ToQt(std::string(formats::ExtensionOf(format)));
  return QStringLiteral("%1 (*%2)").arg(extension.mid(1).toUpper(), extension);
}

std::optional<std::filesystem::path> ChooseExportTarget(Prompts& prompts, const lyrics::LrcHeader& header,
                                                        formats::LyricFormat format) {
  int filter = 0;
  const std::optional<QString> chosen =
      prompts.SaveFileName(Tr(QT_TRANSLATE_NOOP("LyricExport", "导出歌词")), {FilterFor(format)},
                           ToQt(lyrics::ProposedFileName(header)), filter);
  if (!chosen) return std::nullopt;
  std::filesystem::path target = ToPath(*chosen);
  // The formats are compared, not the spellings, so a name that already reads as this format stays
  // as typed. The extension is appended and replaces nothing: "song.txt" chosen for TTML becomes
  // "song.txt.ttml".
  if (formats::FormatOfFileName(target.filename().string()) != format) target += formats::ExtensionOf(format);
  // Asked only now, because the added extension may lead to a different file from the one the
  // dialog returned.
  if (!MayReplace(prompts, target)) return std::nullopt;
  return target;
}

}  // namespace

std::string ExportText(const ExportSource& source, formats::LyricFormat format, const formats::LineEndRules& rules) {
  // The source's song_end_ms does not reach the writer from here. A caller that wants lines to end
  // with the song must also set it in the rules.
  return formats::WriteLyricsText(formats::FromLrc({source.header, source.lines}), format, rules);
}

std::optional<std::filesystem::path> ExportLyrics(Prompts& prompts, TimeProblemList& problem_list,
                                                  const ExportSource& source, formats::LyricFormat format,
                                                  const formats::LineEndRules& rules) {
  const std::vector<formats::TimeProblem> problems = formats::CheckTimes(source.lines, source.song_end_ms);
  if (!problems.empty()) {
    problem_list.ShowProblems(problems);
    const int count = static_cast<int>(problems.size());  // lupdate misses a cast in the call
    const QString question =
        QCoreApplication::translate("LyricExport", "检查时间发现 %n 个问题（见列表）。仍然导出吗?", nullptr, count);
    // Any answer other than Yes ends the export before a file name is asked for.
    if (prompts.Ask(question, {Answer::kYes, Answer::kNo}) != Answer::kYes) return std::nullopt;
  }
  const std::optional<std::filesystem::path> target = ChooseExportTarget(prompts, source.header, format);
  if (target) {
    lyrics::WriteFileAtomically(*target,
                                lyrics::EncodeText(ExportText(source, format, rules), lyrics::TextEncoding::kUtf8));
  }
  return target;
}

}  // namespace app
