/*
 * Reads, stores and asks for the longest time an exported line may last. Settings and callers use
 * milliseconds, while the dialog shows seconds and converts on the way in and out. The dialog
 * stores nothing itself: the caller reads CapMs() and passes it to KeepLineEndCapMs.
 */
#include "app/lyric_formats/line_end_cap_dialog.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>

#include <algorithm>
#include <cmath>

#include "app/base/settings.h"
#include "formats/line_ends.h"

namespace app {
namespace {

const QString kCapKey = QStringLiteral("export/line_end_cap_ms");
constexpr double kMinSeconds = 1;
constexpr double kMaxSeconds = 600;

}  // namespace

// A value written by hand outside the dialog's range is held to it.
std::int64_t LineEndCapMs(const Settings& settings) {
  const double ms = settings.Number(kCapKey, formats::LineEndRules::kDefaultCapMs);
  // A stored 0 becomes 1000 and 700000 becomes 600000; the settings keep the original number.
  return std::llround(std::clamp(ms, kMinSeconds * 1000, kMaxSeconds * 1000));
}

void KeepLineEndCapMs(Settings& settings, std::int64_t cap_ms) {
  settings.SetNumber(kCapKey, static_cast<double>(cap_ms));
}

LineEndCapDialog::LineEndCapDialog(std::int64_t cap_ms, QWidget* parent)
    : QDialog(parent), seconds_(new QDoubleSpinBox(this)) {
  setObjectName(QStringLiteral("LineEndCapDialog"));
  setWindowTitle(tr("导出行尾"));
  seconds_->setObjectName(QStringLiteral("LineEndCapSeconds"));
  // The range must precede setValue: a spin box starts with a maximum of 99.99 and would cut 120
  // seconds down to that.
  seconds_->setRange(kMinSeconds, kMaxSeconds);
  // One decimal also rounds the value given: 2340 ms is held as 2.3, and CapMs() returns 2300 even
  // if the user changes nothing.
  seconds_->setDecimals(1);
  seconds_->setSingleStep(0.5);
  seconds_->setSuffix(tr(" 秒"));
  seconds_->setValue(static_cast<double>(cap_ms) / 1000);
  auto* explanation = new QLabel(
      tr("LRC 的行没有结束时间。导出时每行结束于下一行开始处，但最长不超过此时长；"
         "载入歌曲时，最后一行结束于歌曲结尾（同样不超过此时长）。"),
      this);
  explanation->setWordWrap(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QFormLayout(this);
  layout->addRow(explanation);
  layout->addRow(tr("一行最长："), seconds_);
  layout->addRow(buttons);
}

// Rounds because a decimal fraction in binary can land just under the whole millisecond, which
// truncation would lower by one.
std::int64_t LineEndCapDialog::CapMs() const { return std::llround(seconds_->value() * 1000); }

}  // namespace app
