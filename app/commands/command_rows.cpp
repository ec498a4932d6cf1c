/*
 * Fills a table widget with one row per command and hides the rows a filter text does not match.
 * Row numbers index the command list taken at construction, so rows must keep that order. The key
 * cells are the one part rewritten later, through ShowKeys, and the filter reads the cell texts as
 * they stand.
 */
#include "app/commands/command_rows.h"

#include <QHeaderView>

#include "app/commands/command_table.h"

namespace app {

CommandRows::CommandRows(const CommandTable& table, int columns, QWidget* parent)
    : QTableWidget(parent), table_(table), commands_(table.Commands()) {
  setColumnCount(columns);
  setHorizontalHeaderItem(kCaption, new QTableWidgetItem(tr("命令")));
  setHorizontalHeaderItem(kMenu, new QTableWidgetItem(tr("菜单")));
  setHorizontalHeaderItem(kKeys, new QTableWidgetItem(tr("快捷键")));
  setRowCount(static_cast<int>(commands_.size()));
  for (int row = 0; row < rowCount(); ++row) {
    const CommandDefinition& command = CommandAt(row);
    auto* caption = new QTableWidgetItem(CommandTable::PlainCaption(command.caption));
    caption->setData(Qt::UserRole, QString::fromLatin1(command.id));
    setItem(row, kCaption, caption);
    setItem(row, kMenu, new QTableWidgetItem(table_.MenuPath(command)));
    // The key cell starts empty because ShowKeys writes into an existing item.
    setItem(row, kKeys, new QTableWidgetItem);
    ShowKeys(row);
  }
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  verticalHeader()->hide();
  horizontalHeader()->setStretchLastSection(true);
}

void CommandRows::showEvent(QShowEvent* event) {
  QTableWidget::showEvent(event);
  if (fitted_) return;
  fitted_ = true;
  // The last column keeps stretching to the edge: fitting it too would leave a
  // gap there until the first filter changed the scroll bar.
  for (int column = 0; column + 1 < columnCount(); ++column) resizeColumnToContents(column);
}

// Blanks around the text are ignored, and a blank text shows every row. Hidden rows keep their
// numbers, so RowOf and CommandAt are unaffected.
void CommandRows::Filter(const QString& text) {
  const QString wanted = text.trimmed();
  for (int row = 0; row < rowCount(); ++row) {
    bool shown = wanted.isEmpty() || QString::fromLatin1(CommandAt(row).id).contains(wanted, Qt::CaseInsensitive);
    // Reads the items, not widgets laid over them, so a key change must reach the item through
    // ShowKeys to be found.
    for (const int column : {kCaption, kMenu, kKeys}) {
      shown = shown || item(row, column)->text().contains(wanted, Qt::CaseInsensitive);
    }
    setRowHidden(row, !shown);
  }
}

int CommandRows::RowOf(const QString& id) const {
  for (int row = 0; row < rowCount(); ++row) {
    if (QString::fromLatin1(CommandAt(row).id) == id) return row;
  }
  return -1;
}

void CommandRows::ShowKeys(int row) {
  item(row, kKeys)->setText(NativeKeysText(table_.CurrentKeys(QString::fromLatin1(CommandAt(row).id))));
}

}  // namespace app
