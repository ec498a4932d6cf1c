#pragma once

#include <QDialog>

#include <optional>

#include "app/base/prompts.h"

class QRadioButton;
class QSpinBox;

namespace app {

// Shift times: how many milliseconds to move the tags (negative is earlier),
// and whether for all lines, the selected lines, or the caret line and those
// below it.
class ShiftTimesDialog : public QDialog {
  Q_OBJECT

 public:
  // Shows the dialog modally; nullopt when cancelled.
  static std::optional<TimeShift> Ask(QWidget* parent, bool has_selection);

 private:
  ShiftTimesDialog(QWidget* parent, bool has_selection);
  TimeShift Chosen() const;

  QSpinBox* delta_ms_;
  QRadioButton* all_lines_;
  QRadioButton* selected_lines_;
  QRadioButton* from_caret_line_;
};

}  // namespace app
