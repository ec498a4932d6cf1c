#include "app/sheet/sheet_text.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <string>
#include <vector>

#include "app/base/qt_compat.h"
#include "app/sheet/sheet_writer.h"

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

void AppendSheetLine(QPlainTextEdit& editor, const QString& line) {
  const QTextBlock last = editor.document()->lastBlock();
  const std::string before[] = {FromQt(last.text())};
  std::vector<std::string> after{FromQt(line)};
  if (!IsSheetEmpty(editor)) after.insert(after.begin(), before[0]);
  const int last_line = last.blockNumber() + static_cast<int>(after.size()) - 1;
  SheetWriter(editor).Write(last.blockNumber(), before, after, CaretPlace{last_line, CaretPlace::kLineEnd});
}

void ClearSheet(QPlainTextEdit& editor) {
  QTextCursor cursor(editor.document());
  cursor.select(QTextCursor::Document);
  cursor.removeSelectedText();
  editor.setTextCursor(cursor);
}

}  // namespace app
