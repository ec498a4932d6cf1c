#include "app/sheet/plain_text_sheet.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextBlock>

#include "app/base/qt_compat.h"

namespace app {

PlainTextSheet::PlainTextSheet(QPlainTextEdit& editor, CaretDown caret_down)
    : editor_(editor), caret_down_(caret_down), caret_(editor.textCursor()) {}

PlainTextSheet::~PlainTextSheet() { ShowCaret(); }

int PlainTextSheet::LineCount() const { return editor_.document()->blockCount(); }

std::string PlainTextSheet::Line(int index) const {
  return FromQt(editor_.document()->findBlockByNumber(index).text());
}

// Each replacement is one undo step of its own, closed before the caret moves
// on: Down needs the changed line laid out, which waits for the step to end.
// Writing a line back unchanged only places the caret, adding no empty step.
void PlainTextSheet::ReplaceLine(int index, const std::string& text) {
  QTextCursor cursor(editor_.document()->findBlockByNumber(index));
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  const QString replacement = ToQt(text);
  if (cursor.selectedText() != replacement) {
    cursor.beginEditBlock();
    cursor.insertText(replacement);
    cursor.endEditBlock();
  }
  cursor.clearSelection();
  caret_ = cursor;
  caret_moved_ = true;
}

int PlainTextSheet::CaretLine() const {
  return editor_.document()->findBlock(caret_.selectionStart()).blockNumber();
}

void PlainTextSheet::MoveCaretDown() {
  if (caret_down_ == CaretDown::kMoveCaret) {
    MoveOwnCaretDown();
  } else {
    ShowCaret();
    SendDownKeyToFocusedControl();
  }
}

// Down moves by displayed lines; from the end of a line, where the stamp leaves
// the caret, the next displayed line is the first of the next block. A block
// not laid out yet (hidden editor) gets the start of the next block instead.
void PlainTextSheet::MoveOwnCaretDown() {
  caret_.clearSelection();
  const QTextBlock start = caret_.block();
  while (caret_.block() == start && caret_.movePosition(QTextCursor::Down)) {
  }
  if (caret_.block() == start && start.next().isValid()) caret_.setPosition(start.next().position());
  caret_moved_ = true;
}

void PlainTextSheet::SendDownKeyToFocusedControl() {
  QWidget* target = editor_.window()->focusWidget();
  if (target == nullptr) return;
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &press);
  QCoreApplication::sendEvent(target, &release);
}

void PlainTextSheet::ShowCaret() {
  if (!caret_moved_) return;
  editor_.setTextCursor(caret_);
  caret_moved_ = false;
}

}  // namespace app
