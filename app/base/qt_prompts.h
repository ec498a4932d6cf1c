#pragma once

#include "app/base/prompts.h"

class QWidget;

namespace app {

class Settings;

// The real dialogs and message boxes, modal over the parent window. Open and
// save dialogs start in the folder either used last, also in an earlier run.
class QtPrompts : public Prompts {
 public:
  QtPrompts(QWidget* parent, Settings& settings) : parent_(parent), settings_(settings) {}

  std::optional<QString> OpenFileName(const QString& title, const QString& filter) override;
  std::optional<QString> SaveFileName(const QString& title, const QStringList& filters,
                                      const QString& proposed_name, int& filter) override;
  Answer Ask(const QString& text, const std::vector<Answer>& buttons) override;
  void Inform(const QString& text) override;
  void ShowError(const QString& text) override;
  std::optional<TimeShift> AskTimeShift(bool has_selection) override;
  void Show(QDialog& dialog) override;
  bool Run(QDialog& dialog) override;

 private:
  // Where the open dialog starts: the folder used last, proposing the file
  // opened last in this run when it is there.
  QString StartingPoint() const;
  void RememberFolderOf(const QString& file);

  QWidget* parent_;
  Settings& settings_;
  QString last_open_file_;  // the shared open dialog proposes it
};

}  // namespace app
