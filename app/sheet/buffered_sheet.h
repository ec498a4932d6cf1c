#pragma once

#include <string>

#include "lyrics/lyric_lines.h"
#include "lyrics/sheet_editor.h"

namespace app {

class SheetWriter;

// A copy of the sheet's lines for commands that rewrite many of them: the
// changed lines go back through the writer at once, one undo step. (The
// editor takes some 10 µs per separate line replacement, a second for a
// 100,000-line sheet.)
class BufferedSheet : public lyrics::SheetEditor {
 public:
  explicit BufferedSheet(SheetWriter& writer);

  int LineCount() const override;
  std::string Line(int index) const override;
  void ReplaceLine(int index, const std::string& text) override;
  int CaretLine() const override;
  void MoveCaretDown() override;

  // Writes the changed lines back, once the command is done; the caret ends at
  // the end of the line written last, as it would after writing each line
  // into the editor.
  void WriteBack();

 private:
  SheetWriter& writer_;
  const lyrics::SheetLines read_;
  lyrics::SheetLines lines_;
  int caret_line_;
  bool written_ = false;
};

}  // namespace app
