/*
 * Lets the user record, clear or reset each command's keys in a filterable list. Recording and
 * single resets meet in Choose, which refuses a key another command holds and otherwise hands the
 * keys to UserKeys. The rows are then filled again from the command table, so a refused entry
 * falls back to the keys still in force. Resetting everything goes to UserKeys directly and
 * redraws all rows.
 */
#include "app/commands/shortcut_dialog.h"

#include <QDialogButtonBox>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/commands/command_rows.h"
#include "app/commands/command_table.h"
#include "app/commands/user_keys.h"

namespace app {
namespace {

// The list's own columns are 0 to 2, so this is column 3 and the list is built with 4.
constexpr int kResetColumn = CommandRows::kFirstFreeColumn;
constexpr QSize kSize(760, 560);

}  // namespace

ShortcutDialog::ShortcutDialog(CommandTable& table, UserKeys& keys, QWidget* parent)
    : QDialog(parent), table_(table), keys_(keys), rows_(new CommandRows(table, kResetColumn + 1, this)),
      notice_(new QLabel(this)) {
  setObjectName(QStringLiteral("ShortcutDialog"));
  setWindowTitle(tr("快捷键"));
  auto* filter = new QLineEdit(this);
  filter->setObjectName(QStringLiteral("Filter"));
  filter->setPlaceholderText(tr("筛选：命令、菜单或按键"));
  filter->setClearButtonEnabled(true);
  connect(filter, &QLineEdit::textChanged, rows_, &CommandRows::Filter);

  rows_->setHorizontalHeaderItem(kResetColumn, new QTableWidgetItem);
  for (int row = 0; row < rows_->rowCount(); ++row) {
    auto* edit = new QKeySequenceEdit(rows_);
    // The edit carries the command's id as its object name; ShowKeys looks up the keys by it, so
    // it must be set before the call below.
    edit->setObjectName(QString::fromLatin1(rows_->CommandAt(row).id));
    edit->setClearButtonEnabled(true);
    rows_->setCellWidget(row, CommandRows::kKeys, edit);
    ShowKeys(row);
    connect(edit, &QKeySequenceEdit::editingFinished, this, [this, row] { Record(row); });
    // The clear button empties the edit without finishing an edit. A new
    // recording empties it too, but has its first key by the time the event
    // loop comes back.
    connect(edit, &QKeySequenceEdit::keySequenceChanged, this, [this, row, edit](const QKeySequence& keys) {
      if (!keys.isEmpty()) return;
      // The edit is the timer's context, so a pending check is dropped if the edit is destroyed
      // first.
      QTimer::singleShot(0, edit, [this, row, edit] {
        if (edit->keySequence().isEmpty()) Record(row);
      });
    });
    auto* reset = new QToolButton(rows_);
    reset->setObjectName(QStringLiteral("Reset") + edit->objectName());
    reset->setText(tr("默认"));
    rows_->setCellWidget(row, kResetColumn, reset);
    connect(reset, &QToolButton::clicked, this, [this, row] { ResetRow(row); });
  }

  notice_->setObjectName(QStringLiteral("Notice"));
  notice_->setWordWrap(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  QPushButton* reset_all = buttons->addButton(tr("全部恢复默认"), QDialogButtonBox::ResetRole);
  reset_all->setObjectName(QStringLiteral("ResetAll"));
  connect(reset_all, &QPushButton::clicked, this, &ShortcutDialog::ResetAll);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* column = new QVBoxLayout(this);
  column->addWidget(filter);
  column->addWidget(rows_, 1);
  column->addWidget(new QLabel(tr("点一下按键栏，再按下新的按键；一秒内接着按下的键都算作这条命令的按键。"), this));
  column->addWidget(notice_);
  column->addWidget(buttons);
  resize(kSize);
}

QString ShortcutDialog::Notice() const { return notice_->text(); }

QKeySequenceEdit* ShortcutDialog::EditOf(int row) const {
  // The cast relies on the constructor having put a key sequence edit in this cell of every row.
  return static_cast<QKeySequenceEdit*>(rows_->cellWidget(row, CommandRows::kKeys));
}

// One recording is taken as a list of alternative keys, without repeats: F2, F3, F2 becomes F2 and
// F3. An empty edit gives an empty list, which removes the command's keys.
void ShortcutDialog::Record(int row) {
  Keys keys;
  for (const QKeySequence& key : KeysOfSequence(EditOf(row)->keySequence())) {
    if (!keys.contains(key)) keys << key;
  }
  Choose(row, keys);
}

void ShortcutDialog::ResetRow(int row) {
  // Goes through the same check as a recording, so a default key now held by another command is
  // refused with a notice.
  Choose(row, table_.DefaultKeys(QString::fromLatin1(rows_->CommandAt(row).id)));
}

void ShortcutDialog::ResetAll() {
  keys_.ResetAll();
  notice_->clear();
  // A full reset can change any command, so every row is read again.
  for (int row = 0; row < rows_->rowCount(); ++row) ShowKeys(row);
}

// All or nothing: one key held elsewhere refuses the whole list, and the first such key is the one
// named in the notice.
void ShortcutDialog::Choose(int row, const Keys& keys) {
  const QString id = QString::fromLatin1(rows_->CommandAt(row).id);
  for (const QKeySequence& key : keys) {
    const QString holder = table_.Holder(key, id);
    if (holder.isEmpty()) continue;
    // The holder's id comes from the table's commands, each of which has a row, so RowOf finds it.
    const CommandDefinition& holding = rows_->CommandAt(rows_->RowOf(holder));
    notice_->setText(tr("%1 已用于“%2”：请先给那条命令换一个键。")
                         .arg(key.toString(QKeySequence::NativeText), CommandTable::PlainCaption(holding.caption)));
    ShowKeys(row);
    return;
  }
  notice_->clear();
  // Unchanged keys are not set again, as when an edit is finished without a new recording.
  if (keys != table_.CurrentKeys(id)) keys_.Set(id, keys);
  ShowKeys(row);
}

// Signals blocked: showing the keys is not recording them.
void ShortcutDialog::ShowKeys(int row) {
  QKeySequenceEdit* edit = EditOf(row);
  const QSignalBlocker quiet(edit);
  // The edit has room for four keys; the cell text written next lists them all.
  edit->setKeySequence(SequenceOfKeys(table_.CurrentKeys(edit->objectName())));
  // The item lies under the edit, but it is what the filter searches.
  rows_->ShowKeys(row);
}

}  // namespace app
