/*
 * Shows the program's modal boxes and turns the button pressed into an Answer. Each requested
 * answer gets a caption and role, becomes a button, and is remembered by that button's pointer.
 * After the box closes, the pointer leads back to the answer.
 */
#include "app/base/message_boxes.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <map>

namespace app {
namespace {

struct ButtonLook {
  const char* caption;
  QMessageBox::ButtonRole role;
};

// Captions are only marked for translation here; the lookup happens when the button is added, in
// the same "MessageBoxes" context.
ButtonLook LookOf(Answer answer) {
  switch (answer) {
    case Answer::kYes: return {QT_TRANSLATE_NOOP("MessageBoxes", "是(&Y)"), QMessageBox::YesRole};
    case Answer::kNo: return {QT_TRANSLATE_NOOP("MessageBoxes", "否(&N)"), QMessageBox::NoRole};
    case Answer::kCancel: return {QT_TRANSLATE_NOOP("MessageBoxes", "取消"), QMessageBox::RejectRole};
    case Answer::kOk: return {QT_TRANSLATE_NOOP("MessageBoxes", "确定"), QMessageBox::AcceptRole};
  }
  return {QT_TRANSLATE_NOOP("MessageBoxes", "确定"), QMessageBox::AcceptRole};
}

bool Has(const std::vector<Answer>& buttons, Answer answer) {
  return std::find(buttons.begin(), buttons.end(), answer) != buttons.end();
}

}  // namespace

Answer ShowCustomMessageBox(QWidget* parent, const QString& text,
                            const std::vector<Answer>& buttons) {
  QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text,
                  QMessageBox::NoButton, parent);
  std::map<QAbstractButton*, Answer> answers;
  for (const Answer answer : buttons) {
    const ButtonLook look = LookOf(answer);
    QPushButton* button = box.addButton(QCoreApplication::translate("MessageBoxes", look.caption), look.role);
    answers[button] = answer;
    // Yes and No make Yes the default; with OK also present, OK takes it. No with Cancel sets
    // none.
    const bool is_default = answer == Answer::kOk || (answer == Answer::kYes && !Has(buttons, Answer::kOk));
    if (is_default) box.setDefaultButton(button);
  }
  box.exec();
  // The clicked button is looked up because exec() returns no useful standard code for custom
  // buttons. A pointer not in the map, null included, gives Cancel.
  const auto chosen = answers.find(box.clickedButton());
  return chosen == answers.end() ? Answer::kCancel : chosen->second;
}

void ShowErrorBox(QWidget* parent, const QString& text) {
  QMessageBox::critical(parent, QCoreApplication::applicationName(), text);
}

}  // namespace app
