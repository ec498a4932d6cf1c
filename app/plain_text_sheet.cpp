#include "app/plain_text_sheet.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextBlock>

#include "app/qt_compat.h"

namespace app {

PlainTextSheet::PlainTextSheet(QPlainTextEdit& editor, CaretDown caret_down)
    : editor_(editor), caret_down_(caret_down) {}

int PlainTextSheet::LineCount() const { return editor_.document()->blockCount(); }

std::string PlainTextSheet::Line(int index) const {
  return FromQt(editor_.document()->findBlockByNumber(index).text());
}

void PlainTextSheet::ReplaceLine(int index, const std::string& text) {
  QTextCursor cursor(editor_.document()->findBlockByNumber(index));
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  cursor.insertText(ToQt(text));
  editor_.setTextCursor(cursor);
}

int PlainTextSheet::CaretLine() const {
  return editor_.document()->findBlock(editor_.textCursor().selectionStart()).blockNumber();
}

void PlainTextSheet::MoveCaretDown() {
  if (caret_down_ == CaretDown::kMoveCaret) {
    MoveEditorCaretDown();
  } else {
    SendDownKeyToFocusedControl();
  }
}

// Down moves by displayed lines; from the end of a line, where the stamp leaves
// the caret, the next displayed line is the first of the next block. A block
// not laid out yet (hidden editor) gets the start of the next block instead.
void PlainTextSheet::MoveEditorCaretDown() {
  QTextCursor cursor = editor_.textCursor();
  cursor.clearSelection();
  const QTextBlock start = cursor.block();
  while (cursor.block() == start && cursor.movePosition(QTextCursor::Down)) {
  }
  if (cursor.block() == start && start.next().isValid()) cursor.setPosition(start.next().position());
  editor_.setTextCursor(cursor);
}

void PlainTextSheet::SendDownKeyToFocusedControl() {
  QWidget* target = editor_.window()->focusWidget();
  if (target == nullptr) return;
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &press);
  QCoreApplication::sendEvent(target, &release);
}

SheetEditStep::SheetEditStep(QPlainTextEdit& editor) : cursor_(editor.document()) {
  cursor_.beginEditBlock();
}

SheetEditStep::~SheetEditStep() { cursor_.endEditBlock(); }

}  // namespace app
