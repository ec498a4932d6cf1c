#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

class QPlainTextEdit;

namespace app {

// Rewrites one line of the editor as one undo step, or as part of the step
// before when the same line was rewritten here less than a second ago and
// nothing else has changed the document since: a run of quick nudges is taken
// back by one Undo.
class MergedLineEdit {
 public:
  explicit MergedLineEdit(QPlainTextEdit& editor);

  // Only the characters that differ are replaced, so the caret keeps its line
  // and its place in the text around them.
  void Replace(int line, const QString& text);
  // The lines from line on, as one step: a line and its companions.
  void Replace(int line, const QStringList& texts);

 private:
  bool JoinsLastEdit(int line) const;

  QPlainTextEdit& editor_;
  // The document as the last edit through here left it.
  int last_line_ = -1;
  int last_revision_ = -1;
  int last_undo_steps_ = -1;
  QElapsedTimer since_last_edit_;
};

}  // namespace app
