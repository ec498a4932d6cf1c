#pragma once

#include <QDialog>

#include <cstdint>

class QDoubleSpinBox;

namespace app {

class Settings;

// How long an exported line may last when the lyrics do not say where it ends
// (LRC never does), kept in the settings file as export/line_end_cap_ms.
std::int64_t LineEndCapMs(const Settings& settings);
void KeepLineEndCapMs(Settings& settings, std::int64_t cap_ms);

// 设置 → 导出行尾…: the cap in seconds, from 1 s to 10 min by tenths.
class LineEndCapDialog : public QDialog {
  Q_OBJECT

 public:
  LineEndCapDialog(std::int64_t cap_ms, QWidget* parent);

  std::int64_t CapMs() const;

 private:
  QDoubleSpinBox* seconds_;
};

}  // namespace app
