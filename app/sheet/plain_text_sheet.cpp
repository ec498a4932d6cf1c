#include "app/sheet/plain_text_sheet.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <vector>

#include "app/base/qt_compat.h"
#include "app/sheet/sheet_writer.h"

namespace app {

PlainTextSheet::PlainTextSheet(SheetWriter& writer, CaretDown caret_down)
    : writer_(writer), caret_down_(caret_down), caret_(writer.Editor().textCursor()) {}

PlainTextSheet::~PlainTextSheet() { ShowCaret(); }

int PlainTextSheet::LineCount() const { return writer_.Editor().document()->blockCount(); }

std::string PlainTextSheet::Line(int index) const {
  return FromQt(writer_.Editor().document()->findBlockByNumber(index).text());
}

void PlainTextSheet::ReplaceLine(int index, const std::string& text) { ReplaceLines(index, std::span(&text, 1)); }

// Each write is closed before the caret moves on: Down needs the changed line
// laid out, which waits for the step to end. Writing lines back unchanged only
// places the caret, adding no empty step.
void PlainTextSheet::ReplaceLines(int first, std::span<const std::string> texts) {
  std::vector<std::string> before;
  before.reserve(texts.size());
  for (int line = first; line < first + static_cast<int>(texts.size()); ++line) before.push_back(Line(line));
  const int last = first + static_cast<int>(texts.size()) - 1;
  writer_.Write(first, before, texts, CaretPlace{last, CaretPlace::kLineEnd});
  caret_ = writer_.Editor().textCursor();
  caret_moved_ = false;
}

int PlainTextSheet::CaretLine() const {
  return writer_.Editor().document()->findBlock(caret_.selectionStart()).blockNumber();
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
  QWidget* target = writer_.Editor().window()->focusWidget();
  if (target == nullptr) return;
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &press);
  QCoreApplication::sendEvent(target, &release);
}

void PlainTextSheet::ShowCaret() {
  if (!caret_moved_) return;
  writer_.Editor().setTextCursor(caret_);
  caret_moved_ = false;
}

}  // namespace app
