/*
 * Reads and writes the whole text of a plain text editor through its document, one block per line.
 * Loading resets the document and drops its undo history. The other writers edit through a cursor,
 * which keeps them undoable, and finish by giving that cursor to the editor as its caret.
 */
#include "app/sheet_text.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

#include "app/qt_compat.h"

namespace app {

// An empty document still has one block, so an empty sheet yields one empty line.
lyrics::SheetLines SheetLinesOf(const QPlainTextEdit& editor) {
  const QTextDocument& document = *editor.document();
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

void AppendSheetLine(QPlainTextEdit& editor, const QString& line) {
  QTextCursor cursor(editor.document());
  cursor.movePosition(QTextCursor::End);
  cursor.beginEditBlock();
  // Without the check, the one block of an empty sheet would stay as a blank line above the text.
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
