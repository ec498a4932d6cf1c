#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace app {

// 帮助 → 联系作者: where and how to report a problem, and the version line to
// paste into the report, with a button that copies it.
class ContactDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ContactDialog(QWidget* parent);

  QString Text() const;
  QLineEdit* VersionField() const { return version_; }
  QPushButton* CopyButton() const { return copy_; }

 private:
  QLabel* text_;
  QLineEdit* version_;
  QPushButton* copy_;
};

}  // namespace app
