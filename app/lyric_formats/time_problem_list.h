#pragma once

#include <QDialog>

#include <cstddef>
#include <vector>

#include "formats/time_check.h"

class QListWidget;
class QPlainTextEdit;

namespace app {

// 检查时间's list: a row per problem. Choosing a row puts the sheet's caret on
// its line; activating it (a double click, Enter) also hands the sheet the
// focus. Not modal, so the user mends the sheet with the list open.
class TimeProblemList : public QDialog {
  Q_OBJECT

 public:
  TimeProblemList(QPlainTextEdit& sheet, QWidget* parent);

  // Shows the problems in place of those shown before; with none, one row
  // says so and leads nowhere.
  void ShowProblems(const std::vector<formats::TimeProblem>& problems);
  // The problems of the sheet as edited since, in the list as it stands: the
  // rows lead to the lines as they are now. No row is chosen then, so that
  // choosing any row puts the caret on its line.
  void Refresh(const std::vector<formats::TimeProblem>& problems);
  QListWidget* Rows() const { return rows_; }

 private:
  void Fill(const std::vector<formats::TimeProblem>& problems);
  void GoToRow(int row);

  QPlainTextEdit& sheet_;
  QListWidget* rows_;
  std::vector<std::size_t> lines_;  // each row's line in the sheet
};

}  // namespace app
