#pragma once

#include <QObject>

class QPlainTextEdit;

namespace app {

// Keeps the caret's line shaded across the editor's full width, with or
// without the focus, so the line the next stamp lands on is plain to see.
// Owned by the editor it shades.
class CaretLineHighlight : public QObject {
 public:
  explicit CaretLineHighlight(QPlainTextEdit& editor);

 private:
  void Refresh();

  QPlainTextEdit& editor_;
};

}  // namespace app
