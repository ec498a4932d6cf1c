#pragma once

#include <QDialog>

class QLabel;

namespace app {

// 帮助 → 关于: the name and version, what Tarvelo does, its licence, and the
// libraries it runs with now.
class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  explicit AboutDialog(QWidget* parent);

  // The text shown, rich text.
  QString Text() const;

 private:
  QLabel* text_;
};

}  // namespace app
