#pragma once

#include <QTableWidget>

#include <vector>

#include "app/commands/command_definition.h"

namespace app {

class CommandTable;

// The window's commands as rows, in table order: caption, where it is in the
// menus, and its keys, in the interface language as of construction. A
// filter text shows only the rows that contain it in any of these or in the
// command's id, ignoring case.
class CommandRows : public QTableWidget {
  Q_OBJECT

 public:
  enum Column { kCaption, kMenu, kKeys, kFirstFreeColumn };

  // columns: kFirstFreeColumn or more, for the caller's own.
  CommandRows(const CommandTable& table, int columns, QWidget* parent);

  void Filter(const QString& text);
  const CommandDefinition& CommandAt(int row) const { return *commands_.at(static_cast<std::size_t>(row)); }
  // -1 for an unknown id.
  int RowOf(const QString& id) const;
  // Shows the command's keys as they are now.
  void ShowKeys(int row);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  const CommandTable& table_;
  // Columns fit every row once, when first shown (with the caller's cell
  // widgets in place), and keep that width while a filter hides rows.
  bool fitted_ = false;
  std::vector<const CommandDefinition*> commands_;
};

}  // namespace app
