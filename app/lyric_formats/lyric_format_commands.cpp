/*
 * Connects the window's menu commands to the export, the time check and the line end setting. The
 * sheet is reached through callbacks that are called anew for each command, so each works on the
 * lines and song length of that moment. The problem list is shared by Export, CheckTimes and the
 * recheck timer.
 */
#include "app/lyric_formats/lyric_format_commands.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTextDocument>

#include "app/base/prompts.h"
#include "app/base/qt_compat.h"
#include "app/lyric_formats/line_end_cap_dialog.h"
#include "app/lyric_formats/lyric_export.h"
#include "app/lyric_formats/time_problem_list.h"
#include "formats/time_check.h"

namespace app {

LyricFormatCommands::LyricFormatCommands(Sheet sheet, QPlainTextEdit& editor, Prompts& prompts, Settings& settings,
                                         QWidget* parent)
    : QObject(parent),
      sheet_(std::move(sheet)),
      prompts_(prompts),
      settings_(settings),
      parent_(parent),
      problem_list_(new TimeProblemList(editor, parent)) {
  // While the list is open, it follows the edits: a pause in typing checks
  // again, so that no row leads to a line that has moved.
  recheck_.setSingleShot(true);
  // Starting a running timer begins its wait again, so a burst of typing costs one check: edits at
  // 0 and 200 ms lead to a single check at 500 ms.
  recheck_.setInterval(kRecheckDelayMs);
  connect(editor.document(), &QTextDocument::contentsChanged, this, [this] {
    if (problem_list_->isVisible()) recheck_.start();
  });
  connect(&recheck_, &QTimer::timeout, this, [this] {
    // Visibility is tested again because the user may close the list during the wait. Refresh is
    // used, not ShowProblems, which would raise the list over the sheet being typed in.
    if (problem_list_->isVisible()) problem_list_->Refresh(Problems());
  });
}

void LyricFormatCommands::Export(formats::LyricFormat format) {
  const ExportSource source{sheet_.header(), sheet_.lines(), sheet_.song_end_ms()};
  // The song end is copied from the source, so the time check and the line ends work with the same
  // length.
  const formats::LineEndRules rules{.cap_ms = LineEndCapMs(settings_), .song_end_ms = source.song_end_ms};
  const std::optional<std::filesystem::path> written = ExportLyrics(prompts_, *problem_list_, source, format, rules);
  if (written) {
    prompts_.Inform(QCoreApplication::translate("LyricFormatCommands", "歌词已导出到 %1").arg(ToQt(written->string())));
  }
}

void LyricFormatCommands::CheckTimes() { problem_list_->ShowProblems(Problems()); }

std::vector<formats::TimeProblem> LyricFormatCommands::Problems() const {
  return formats::CheckTimes(sheet_.lines(), sheet_.song_end_ms());
}

void LyricFormatCommands::EditLineEndCap() {
  LineEndCapDialog dialog(LineEndCapMs(settings_), parent_);
  // The setting changes only when Run reports true; otherwise the earlier cap stays.
  if (prompts_.Run(dialog)) KeepLineEndCapMs(settings_, dialog.CapMs());
}

}  // namespace app
