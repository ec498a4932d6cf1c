#include "app/sheet/sheet_text.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/base/qt_compat.h"
#include "app/sheet/sheet_writer.h"

namespace app {

lyrics::SheetLines SheetLinesOf(const QPlainTextEdit& editor) { return SheetLinesOf(*editor.document()); }

// One conversion of the whole text costs far less than one per block. The
// raw text puts a paragraph separator (U+2029) between blocks, a character
// no block's text holds; toPlainText() would also turn non-breaking spaces
// into plain ones, which the raw text keeps.
lyrics::SheetLines SheetLinesOf(const QTextDocument& document) {
  constexpr std::string_view kBlockBreak = "\xE2\x80\xA9";
  const std::string text = FromQt(document.toRawText());
  lyrics::SheetLines lines;
  lines.reserve(static_cast<std::size_t>(document.blockCount()));
  std::size_t start = 0;
  for (std::size_t end = text.find(kBlockBreak); end != std::string::npos; end = text.find(kBlockBreak, start)) {
    lines.emplace_back(text, start, end - start);
    start = end + kBlockBreak.size();
  }
  lines.emplace_back(text, start);
  return lines;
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
