/*
 * Shows the commands of a table as a list that narrows while the user types. Each change of the
 * search text goes straight to CommandRows::Filter, so this dialog holds no filter state of its
 * own. The list is a child of the dialog and is deleted with it.
 */
#include "app/help/key_list_dialog.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/commands/command_rows.h"

namespace app {
namespace {

constexpr QSize kSize(640, 560);

}  // namespace

KeyListDialog::KeyListDialog(const CommandTable& table, QWidget* parent)
    : QDialog(parent), rows_(new CommandRows(table, CommandRows::kFirstFreeColumn, this)) {
  setObjectName(QStringLiteral("KeyListDialog"));
  setWindowTitle(tr("快捷键一览"));
  auto* search = new QLineEdit(this);
  search->setObjectName(QStringLiteral("Search"));
  search->setPlaceholderText(tr("搜索：命令、菜单或按键"));
  search->setClearButtonEnabled(true);
  connect(search, &QLineEdit::textChanged, rows_, &CommandRows::Filter);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* column = new QVBoxLayout(this);
  column->addWidget(search);
  column->addWidget(rows_, 1);
  column->addWidget(buttons);
  resize(kSize);
  // The cursor starts in the search box, so typing filters at once without a click.
  search->setFocus();
}

}  // namespace app
