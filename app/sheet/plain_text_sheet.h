#pragma once

#include <QTextCursor>

#include <span>
#include <string>

#include "lyrics/sheet_editor.h"

namespace app {

class SheetWriter;

// The tag commands' view of the editor. A line is one block of the document, so
// a long line that wraps on screen is still one line of the sheet. Lines are
// written through the writer, each write one undo step.
class PlainTextSheet : public lyrics::SheetEditor {
 public:
  // How MoveCaretDown goes one line down: by moving the editor's caret, or by a
  // Down key to whichever control of the window holds the focus.
  enum class CaretDown { kMoveCaret, kKeyToFocusedControl };

  explicit PlainTextSheet(SheetWriter& writer, CaretDown caret_down = CaretDown::kMoveCaret);
  // Hands the caret back to the editor.
  ~PlainTextSheet() override;
  PlainTextSheet(const PlainTextSheet&) = delete;
  PlainTextSheet& operator=(const PlainTextSheet&) = delete;

  int LineCount() const override;
  std::string Line(int index) const override;
  void ReplaceLine(int index, const std::string& text) override;
  int CaretLine() const override;
  void MoveCaretDown() override;

  // The lines from first on become texts, one undo step; the caret ends at
  // the end of the last of them.
  void ReplaceLines(int first, std::span<const std::string> texts);

 private:
  void MoveOwnCaretDown();
  void SendDownKeyToFocusedControl();
  void ShowCaret();

  SheetWriter& writer_;
  CaretDown caret_down_;
  // A caret moved down is kept here and given to the editor once, when the
  // command is done: setting the editor's caret scrolls it into view.
  QTextCursor caret_;
  bool caret_moved_ = false;
};

}  // namespace app
