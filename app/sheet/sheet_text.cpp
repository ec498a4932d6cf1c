#include "app/sheet/sheet_text.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

#include "app/base/qt_compat.h"

namespace app {

lyrics::SheetLines SheetLinesOf(const QPlainTextEdit& editor) { return SheetLinesOf(*editor.document()); }

lyrics::SheetLines SheetLinesOf(const QTextDocument& document) {
  lyrics::SheetLines lines;
  lines.reserve(static_cast<std::size_t>(document.blockCount()));
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    lines.push_back(FromQt(block.text()));
  }
  return lines;
}

// toPlainText() would turn non-breaking spaces into plain ones; the blocks keep them.
QString SheetText(const QPlainTextEdit& editor) {
  const QTextDocument& document = *editor.document();
  QString text;
  text.reserve(document.characterCount());
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block != document.begin()) text += '\n';
    text += block.text();
  }
  return text;
}

bool IsSheetEmpty(const QPlainTextEdit& editor) { return editor.document()->isEmpty(); }

void PutCaretOnLine(QPlainTextEdit& editor, int line) {
  const QTextDocument& document = *editor.document();
  editor.setTextCursor(QTextCursor(document.findBlockByNumber(std::clamp(line, 0, document.blockCount() - 1))));
}

void LoadSheet(QPlainTextEdit& editor, const lyrics::SheetLines& lines) {
  editor.setPlainText(ToQt(lyrics::JoinLines(lines, "\n")));
}

void ReplaceSheetText(QPlainTextEdit& editor, const QString& text) {
  const QTextCursor before = editor.textCursor();
  const int line = before.blockNumber();
  const int column = before.positionInBlock();

  QTextCursor cursor(editor.document());
  cursor.beginEditBlock();
  cursor.select(QTextCursor::Document);
  cursor.insertText(text);
  cursor.endEditBlock();

  const QTextBlock block = editor.document()->findBlockByNumber(
      std::min(line, editor.document()->blockCount() - 1));
  cursor.setPosition(block.position() + std::min(column, block.length() - 1));
  editor.setTextCursor(cursor);
}

namespace {

struct LineColumn {
  int line;
  int column;
};

LineColumn LineColumnAt(const QTextDocument& document, int position) {
  const QTextBlock block = document.findBlock(position);
  return {block.blockNumber(), position - block.position()};
}

int PositionAt(const QTextDocument& document, LineColumn place) {
  const QTextBlock block = document.findBlockByNumber(place.line);
  return block.position() + std::min(place.column, block.length() - 1);
}

}  // namespace

bool ReplaceChangedLines(QPlainTextEdit& editor, const lyrics::SheetLines& before,
                         const lyrics::SheetLines& after) {
  const auto first = std::mismatch(after.begin(), after.end(), before.begin(), before.end()).first;
  if (first == after.end()) return false;
  const auto last = std::mismatch(after.rbegin(), after.rend(), before.rbegin(), before.rend()).first.base();
  const int first_line = static_cast<int>(first - after.begin());
  const int last_line = static_cast<int>(last - after.begin()) - 1;

  QTextDocument& document = *editor.document();
  const QTextCursor caret = editor.textCursor();
  const LineColumn anchor = LineColumnAt(document, caret.anchor());
  const LineColumn position = LineColumnAt(document, caret.position());

  QTextCursor cursor(document.findBlockByNumber(first_line));
  const QTextBlock last_block = document.findBlockByNumber(last_line);
  cursor.setPosition(last_block.position() + last_block.length() - 1, QTextCursor::KeepAnchor);
  cursor.beginEditBlock();
  cursor.insertText(ToQt(lyrics::JoinLines(lyrics::SheetLines(first, last), "\n")));
  cursor.endEditBlock();

  cursor.setPosition(PositionAt(document, anchor));
  cursor.setPosition(PositionAt(document, position), QTextCursor::KeepAnchor);
  editor.setTextCursor(cursor);
  return true;
}

void AppendSheetLine(QPlainTextEdit& editor, const QString& line) {
  QTextCursor cursor(editor.document());
  cursor.movePosition(QTextCursor::End);
  cursor.beginEditBlock();
  if (!IsSheetEmpty(editor)) cursor.insertBlock();
  cursor.insertText(line);
  cursor.endEditBlock();
  editor.setTextCursor(cursor);
}

void ClearSheet(QPlainTextEdit& editor) {
  QTextCursor cursor(editor.document());
  cursor.select(QTextCursor::Document);
  cursor.removeSelectedText();
  editor.setTextCursor(cursor);
}

}  // namespace app
