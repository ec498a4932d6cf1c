#pragma once

#include "app/prompts.h"

class QWidget;

namespace app {

// The real dialogs and message boxes, modal over the parent window.
class QtPrompts : public Prompts {
 public:
  explicit QtPrompts(QWidget* parent) : parent_(parent) {}

  std::optional<QString> OpenFileName(const QString& title, const QString& filter) override;
  std::optional<QString> SaveFileName(const QString& title, const QString& filter,
                                      const QString& proposed_name) override;
  Answer Ask(const QString& text, const std::vector<Answer>& buttons) override;
  void Inform(const QString& text) override;
  void ShowError(const QString& text) override;
  std::optional<TimeShift> AskTimeShift(bool has_selection) override;

 private:
  QWidget* parent_;
  QString last_open_file_;  // the shared open dialog proposes it
};

}  // namespace app
