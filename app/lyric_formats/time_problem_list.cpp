/*
 * Shows time problems as rows and moves the sheet's caret to the line of the row chosen. Fill
 * keeps lines_ in step with the rows, and GoToRow looks the line up there.
 */
#include "app/lyric_formats/time_problem_list.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/lyric_formats/time_problem_text.h"
#include "app/sheet/sheet_text.h"

namespace app {

TimeProblemList::TimeProblemList(QPlainTextEdit& sheet, QWidget* parent)
    : QDialog(parent), sheet_(sheet), rows_(new QListWidget(this)) {
  setObjectName(QStringLiteral("TimeProblemList"));
  resize(520, 300);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(rows_);
  connect(rows_, &QListWidget::currentRowChanged, this, &TimeProblemList::GoToRow);
  connect(rows_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    // Activating the row that is already current changes no row and so sends no currentRowChanged.
    // The caret is therefore placed here again.
    GoToRow(rows_->row(item));
    sheet_.window()->activateWindow();
    sheet_.setFocus();
  });
}

void TimeProblemList::ShowProblems(const std::vector<formats::TimeProblem>& problems) {
  setWindowTitle(tr("检查时间"));
  Fill(problems);
  // With no current row, choosing even the first one counts as a change. GoToRow ignores the -1.
  rows_->setCurrentRow(-1);
  show();
  raise();
}

void TimeProblemList::Refresh(const std::vector<formats::TimeProblem>& problems) {
  Fill(problems);
  const QSignalBlocker quiet(rows_);
  rows_->setCurrentRow(-1);
}

// Filling the list moves no caret.
void TimeProblemList::Fill(const std::vector<formats::TimeProblem>& problems) {
  // Clearing and adding can change the current row, which would call GoToRow while lines_ is only
  // partly filled.
  const QSignalBlocker quiet(rows_);
  rows_->clear();
  lines_.clear();
  for (const formats::TimeProblem& problem : problems) {
    rows_->addItem(TimeProblemText(problem));
    lines_.push_back(problem.line_index);
  }
  // This row gets no entry in lines_, so GoToRow finds 0 >= 0 and returns.
  if (problems.empty()) rows_->addItem(tr("没有发现时间问题。"));
}

void TimeProblemList::GoToRow(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= lines_.size()) return;
  PutCaretOnLine(sheet_, static_cast<int>(lines_[static_cast<std::size_t>(row)]));
}

}  // namespace app
