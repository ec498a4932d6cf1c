/*
 * Answers the Prompts calls with Qt dialogs and message boxes over one parent window. The open and
 * save dialogs share the last folder kept in Settings: both read it to start and write it back
 * once a name is chosen, so a cancelled dialog leaves it alone.
 */
#include "app/base/qt_prompts.h"

#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>

#include <algorithm>

#include "app/base/message_boxes.h"
#include "app/base/settings.h"
#include "app/timing/shift_times_dialog.h"

namespace app {
namespace {

// Qt's file dialogs return an empty string when cancelled, which becomes nullopt here.
std::optional<QString> Chosen(const QString& file_name) {
  if (file_name.isEmpty()) return std::nullopt;
  return file_name;
}

}  // namespace

std::optional<QString> QtPrompts::OpenFileName(const QString& title, const QString& filter) {
  std::optional<QString> chosen = Chosen(QFileDialog::getOpenFileName(parent_, title, StartingPoint(), filter));
  if (chosen) {
    last_open_file_ = *chosen;
    RememberFolderOf(*chosen);
  }
  return chosen;
}

// The window asks about overwriting the name it will really write (".lrc"
// added), so the dialog must not ask about the name typed.
std::optional<QString> QtPrompts::SaveFileName(const QString& title, const QStringList& filters,
                                               const QString& proposed_name, int& filter) {
  const QString folder = settings_.LastFolder();
  // Joining with an empty folder would give "/name", a file in the root folder.
  const QString proposed = folder.isEmpty() ? proposed_name : folder + '/' + proposed_name;
  QString selected = filters.value(filter);
  std::optional<QString> chosen = Chosen(QFileDialog::getSaveFileName(
      parent_, title, proposed, filters.join(QStringLiteral(";;")), &selected, QFileDialog::DontConfirmOverwrite));
  if (chosen) {
    RememberFolderOf(*chosen);
    // filter goes in as the index to preselect and comes out as the one picked. indexOf gives -1
    // when selected matches no entry; max turns that into 0.
    filter = std::max<int>(0, static_cast<int>(filters.indexOf(selected)));
  }
  return chosen;
}

QString QtPrompts::StartingPoint() const {
  QString folder = settings_.LastFolder();
  // After opening /a/x.lrc and then saving into /b, the folders differ and the dialog starts in /b
  // without proposing a file.
  if (!last_open_file_.isEmpty() && QFileInfo(last_open_file_).absolutePath() == folder) return last_open_file_;
  return folder;
}

void QtPrompts::RememberFolderOf(const QString& file) { settings_.SetLastFolder(QFileInfo(file).absolutePath()); }

Answer QtPrompts::Ask(const QString& text, const std::vector<Answer>& buttons) {
  return ShowCustomMessageBox(parent_, text, buttons);
}

void QtPrompts::Inform(const QString& text) { ShowCustomMessageBox(parent_, text, {Answer::kOk}); }

void QtPrompts::ShowError(const QString& text) { ShowErrorBox(parent_, text); }

std::optional<TimeShift> QtPrompts::AskTimeShift(bool has_selection) {
  return ShiftTimesDialog::Ask(parent_, has_selection);
}

void QtPrompts::Show(QDialog& dialog) { dialog.exec(); }

bool QtPrompts::Run(QDialog& dialog) { return dialog.exec() == QDialog::Accepted; }

}  // namespace app
