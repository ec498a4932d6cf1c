#pragma once

#include <QDialog>

namespace app {

class CommandRows;
class CommandTable;

// 帮助 → 快捷键一览 (F1): every command, where it is in the menus and the keys
// it has now, in the interface language, with a search box.
class KeyListDialog : public QDialog {
  Q_OBJECT

 public:
  KeyListDialog(const CommandTable& table, QWidget* parent);

  const CommandRows& Rows() const { return *rows_; }

 private:
  CommandRows* rows_;
};

}  // namespace app
