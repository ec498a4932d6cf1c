#pragma once

#include <QTextCursor>

#include <string>

#include "lyrics/sheet_editor.h"

class QPlainTextEdit;

namespace app {

// The tag commands' view of the editor. A line is one block of the document, so
// a long line that wraps on screen is still one line of the sheet.
class PlainTextSheet : public lyrics::SheetEditor {
 public:
  // How MoveCaretDown goes one line down: by moving the editor's caret, or by a
  // Down key to whichever control of the window holds the focus.
  enum class CaretDown { kMoveCaret, kKeyToFocusedControl };

  explicit PlainTextSheet(QPlainTextEdit& editor, CaretDown caret_down = CaretDown::kMoveCaret);
  // Hands the caret back to the editor.
  ~PlainTextSheet() override;
  PlainTextSheet(const PlainTextSheet&) = delete;
  PlainTextSheet& operator=(const PlainTextSheet&) = delete;

  int LineCount() const override;
  std::string Line(int index) const override;
  void ReplaceLine(int index, const std::string& text) override;
  int CaretLine() const override;
  void MoveCaretDown() override;

 private:
  void MoveOwnCaretDown();
  void SendDownKeyToFocusedControl();
  void ShowCaret();

  QPlainTextEdit& editor_;
  CaretDown caret_down_;
  // The caret is kept here while the commands work and given to the editor
  // once: setting the editor's caret scrolls it into view, which would lay out
  // the document at every line Clear all tags writes.
  QTextCursor caret_;
  bool caret_moved_ = false;
};

}  // namespace app
