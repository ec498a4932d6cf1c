/*
 * Asks for a shift in milliseconds and the lines it covers. Ask builds the dialog, blocks until it
 * closes and, if it was accepted, reads the widgets through Chosen while the dialog still exists.
 */
#include "app/timing/shift_times_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace app {
namespace {

// An hour either way covers any song; the step is a hundredth, what a tag holds.
constexpr int kMaxShiftMs = 3'600'000;
constexpr int kStepMs = 10;

}  // namespace

std::optional<TimeShift> ShiftTimesDialog::Ask(QWidget* parent, bool has_selection) {
  ShiftTimesDialog dialog(parent, has_selection);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Chosen();
}

// The three radio buttons share this dialog as their parent, which makes them exclude one another
// without a button group.
ShiftTimesDialog::ShiftTimesDialog(QWidget* parent, bool has_selection)
    : QDialog(parent),
      delta_ms_(new QSpinBox(this)),
      all_lines_(new QRadioButton(tr("所有行"), this)),
      selected_lines_(new QRadioButton(tr("选中的行"), this)),
      from_caret_line_(new QRadioButton(tr("从光标所在行到末尾"), this)) {
  setObjectName("ShiftTimesDialog");
  setWindowTitle(tr("平移时间"));
  delta_ms_->setRange(-kMaxShiftMs, kMaxShiftMs);
  delta_ms_->setSingleStep(kStepMs);
  delta_ms_->setSuffix(tr(" 毫秒"));
  delta_ms_->setToolTip(tr("负数提前，正数推后"));
  // Without a selection this scope cannot be picked, and the default falls to all lines instead.
  selected_lines_->setEnabled(has_selection);
  (has_selection ? selected_lines_ : all_lines_)->setChecked(true);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* form = new QFormLayout;
  form->addRow(tr("平移:"), delta_ms_);
  // Built with the dialog as parent, this becomes its layout; adding form to it hands form over as
  // well.
  auto* column = new QVBoxLayout(this);
  column->addLayout(form);
  column->addWidget(all_lines_);
  column->addWidget(selected_lines_);
  column->addWidget(from_caret_line_);
  column->addWidget(buttons);
  delta_ms_->setFocus();
  // Typing at once replaces the initial 0.
  delta_ms_->selectAll();
}

// All lines is the fallback when neither other button is checked. With -250 entered and the caret
// scope checked, the result is {-250, kFromCaretLine}.
TimeShift ShiftTimesDialog::Chosen() const {
  ShiftScope scope = ShiftScope::kAllLines;
  if (selected_lines_->isChecked()) scope = ShiftScope::kSelectedLines;
  if (from_caret_line_->isChecked()) scope = ShiftScope::kFromCaretLine;
  return {delta_ms_->value(), scope};
}

}  // namespace app
