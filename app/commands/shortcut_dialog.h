#pragma once

#include <QDialog>

#include "app/commands/key_text.h"

class QLabel;
class QKeySequenceEdit;

namespace app {

class CommandRows;
class CommandTable;
class UserKeys;

// 设置 → 快捷键…: every command with its keys in a key sequence edit (each
// press recorded in a row is one more key for it, up to four), a filter box,
// and a way back to the defaults for one command or all. A key another
// command holds is refused, and the notice says which command holds it,
// until that command gets another key. Choices take effect and are stored at
// once.
class ShortcutDialog : public QDialog {
  Q_OBJECT

 public:
  // table and keys outlive this.
  ShortcutDialog(CommandTable& table, UserKeys& keys, QWidget* parent);

  // The notice under the list; empty when there is none.
  QString Notice() const;

 private:
  QKeySequenceEdit* EditOf(int row) const;
  void Record(int row);
  void ResetRow(int row);
  void ResetAll();
  // Gives the command of row these keys unless another command holds one.
  void Choose(int row, const Keys& keys);
  void ShowKeys(int row);

  CommandTable& table_;
  UserKeys& keys_;
  CommandRows* rows_;
  QLabel* notice_;
};

}  // namespace app
