#pragma once

#include <string>

#include "lyrics/lyric_lines.h"
#include "lyrics/sheet_editor.h"

class QPlainTextEdit;

namespace app {

// A copy of the sheet's lines for commands that rewrite many of them: the
// changed lines go back to the editor in one replacement, one undo step. (The
// editor takes some 10 µs per separate line replacement, a second for a
// 100,000-line sheet.)
class BufferedSheet : public lyrics::SheetEditor {
 public:
  explicit BufferedSheet(QPlainTextEdit& editor);

  int LineCount() const override;
  std::string Line(int index) const override;
  void ReplaceLine(int index, const std::string& text) override;
  int CaretLine() const override;
  void MoveCaretDown() override;

  // Writes the changed lines back; the caret ends at the end of the line
  // written last, as it would after writing each line into the editor.
  void WriteBack();

 private:
  QPlainTextEdit& editor_;
  lyrics::SheetLines lines_;
  int caret_line_;
  int first_changed_ = -1;
  int last_changed_ = -1;
};

}  // namespace app
