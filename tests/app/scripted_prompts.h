#pragma once

#include <QDialog>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "app/base/prompts.h"

namespace app_test {

// Answers the window's dialogs from queues instead of showing them, and keeps
// what was asked. An empty queue, or an empty file name, answers as the user
// who cancels.
class ScriptedPrompts : public app::Prompts {
 public:
  std::deque<QString> open_answers;
  std::deque<QString> save_answers;
  std::deque<int> filter_answers;  // the save dialog's filter chosen; the one shown first when empty
  std::deque<app::Answer> ask_answers;
  std::deque<app::TimeShift> shift_answers;
  // Run in turn on the dialogs shown, while they show.
  std::deque<std::function<void(QDialog&)>> dialog_actions;

  std::vector<QString> open_titles;
  std::vector<QString> save_titles;
  std::vector<QString> proposed_names;
  std::vector<QStringList> save_filters;
  std::vector<int> shown_filters;  // the filter each save dialog showed first
  std::vector<QString> questions;
  std::vector<QString> informs;
  std::vector<QString> errors;
  std::vector<bool> shift_offered_selection;
  std::vector<QString> dialogs;  // object names of the dialogs shown
  // Sets the choices of a dialog that asks and answers it; cancels when empty.
  std::function<bool(QDialog&)> run_dialog;

  std::optional<QString> OpenFileName(const QString& title, const QString&) override {
    open_titles.push_back(title);
    return Next(open_answers);
  }
  std::optional<QString> SaveFileName(const QString& title, const QStringList& filters,
                                      const QString& proposed_name, int& filter) override {
    save_titles.push_back(title);
    proposed_names.push_back(proposed_name);
    save_filters.push_back(filters);
    shown_filters.push_back(filter);
    if (!filter_answers.empty()) {
      filter = filter_answers.front();
      filter_answers.pop_front();
    }
    return Next(save_answers);
  }
  app::Answer Ask(const QString& text, const std::vector<app::Answer>&) override {
    questions.push_back(text);
    if (ask_answers.empty()) return app::Answer::kCancel;
    const app::Answer answer = ask_answers.front();
    ask_answers.pop_front();
    return answer;
  }
  void Inform(const QString& text) override { informs.push_back(text); }
  void ShowError(const QString& text) override { errors.push_back(text); }
  std::optional<app::TimeShift> AskTimeShift(bool has_selection) override {
    shift_offered_selection.push_back(has_selection);
    if (shift_answers.empty()) return std::nullopt;
    const app::TimeShift answer = shift_answers.front();
    shift_answers.pop_front();
    return answer;
  }
  void Show(QDialog& dialog) override {
    dialogs.push_back(dialog.objectName());
    if (dialog_actions.empty()) return;
    const std::function<void(QDialog&)> act = dialog_actions.front();
    dialog_actions.pop_front();
    act(dialog);
  }
  bool Run(QDialog& dialog) override {
    dialogs.push_back(dialog.objectName());
    return run_dialog && run_dialog(dialog);
  }

 private:
  static std::optional<QString> Next(std::deque<QString>& answers) {
    if (answers.empty()) return std::nullopt;
    const QString answer = answers.front();
    answers.pop_front();
    if (answer.isEmpty()) return std::nullopt;
    return answer;
  }
};

}  // namespace app_test
