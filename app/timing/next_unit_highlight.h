#pragma once

#include <QObject>

class QPlainTextEdit;

namespace app {

class WordMode;

// Marks in the sheet the unit the next word-mode stamp times, beside the caret
// line's shade, so the user sees what F2 will mark. Owned by the editor.
class NextUnitHighlight : public QObject {
 public:
  NextUnitHighlight(QPlainTextEdit& editor, const WordMode& word_mode);

 private:
  void Refresh();

  QPlainTextEdit& editor_;
  const WordMode& word_mode_;
};

}  // namespace app
