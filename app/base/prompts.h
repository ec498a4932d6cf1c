#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

class QDialog;

namespace app {

// The buttons of a message box of the custom type, and what the user chose.
enum class Answer { kYes, kNo, kCancel, kOk };

// Which lines Shift times moves.
enum class ShiftScope { kAllLines, kSelectedLines, kFromCaretLine };

// What the Shift times dialog was told: how far (negative is earlier), and where.
struct TimeShift {
  std::int64_t delta_ms = 0;
  ShiftScope scope = ShiftScope::kAllLines;
};

// Every dialog and message box the window shows goes through here, so tests can
// answer them instead of blocking in a modal loop.
class Prompts {
 public:
  virtual ~Prompts() = default;

  // The shared open dialog; nullopt when cancelled. It proposes the file chosen
  // last by any call.
  virtual std::optional<QString> OpenFileName(const QString& title, const QString& filter) = 0;
  // The save dialog, which never asks about overwriting; nullopt when cancelled.
  // filter: the index into filters of the one shown first, and on return of
  // the one the user chose.
  virtual std::optional<QString> SaveFileName(const QString& title, const QStringList& filters,
                                              const QString& proposed_name, int& filter) = 0;
  // A message box of the custom type with these buttons. Closing the box answers
  // Cancel.
  virtual Answer Ask(const QString& text, const std::vector<Answer>& buttons) = 0;
  // A message box of the custom type with one OK button.
  virtual void Inform(const QString& text) = 0;
  // The error box: error icon, OK, the application title as caption.
  virtual void ShowError(const QString& text) = 0;
  // The Shift times dialog; nullopt when cancelled. The selected lines are
  // offered only when has_selection.
  virtual std::optional<TimeShift> AskTimeShift(bool has_selection) = 0;
  // A dialog that only shows something (About, Contact), modal until closed.
  virtual void Show(QDialog& dialog) = 0;
  // A dialog that asks for choices, modal until closed; true when accepted.
  virtual bool Run(QDialog& dialog) = 0;
};

}  // namespace app
