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

lyrics::SheetLines SheetLinesOf(const QTextDocument& document) {
  const SheetLineTexts texts(document, 0, document.blockCount());
  return {texts.begin(), texts.end()};
}

namespace {

// Between blocks: the paragraph separator U+2029, which no block's text holds.
constexpr std::string_view kBlockBreak = "\xE2\x80\xA9";

}  // namespace

// A block's text costs a search of the document, and a conversion each: for
// more than a few lines one conversion of the whole raw text costs far less.
// (toPlainText() would also turn non-breaking spaces into plain ones; the raw
// text keeps them.)
SheetLineTexts::SheetLineTexts(const QTextDocument& document, int first, int count) {
  constexpr int kFewLines = 64;
  int text_first = 0;
  if (count <= kFewLines || count < document.blockCount() / 8) {
    text_first = first;
    QTextBlock block = document.findBlockByNumber(first);
    for (int line = 0; line < count && block.isValid(); ++line, block = block.next()) {
      if (line > 0) text_.append(kBlockBreak.data(), static_cast<qsizetype>(kBlockBreak.size()));
      text_ += block.text().toUtf8();
    }
  } else {
    text_ = document.toRawText().toUtf8();
  }
  lines_.reserve(static_cast<std::size_t>(count));
  const std::string_view text(text_.constData(), static_cast<std::size_t>(text_.size()));
  std::size_t start = 0;
  for (int line = text_first; line < first + count && start <= text.size(); ++line) {
    const std::size_t end = std::min(text.find(kBlockBreak, start), text.size());
    if (line >= first) lines_.push_back(text.substr(start, end - start));
    start = end + kBlockBreak.size();
  }
}

bool IsSheetEmpty(const QPlainTextEdit& editor) { return editor.document()->isEmpty(); }

void PutCaretOnLine(QPlainTextEdit& editor, int line) {
  const QTextDocument& document = *editor.document();
  editor.setTextCursor(QTextCursor(document.findBlockByNumber(std::clamp(line, 0, document.blockCount() - 1))));
}

// Straight into the document: the editor's own setPlainText() would then
// give every character of a long sheet the caret's format a second time.
void LoadSheet(QPlainTextEdit& editor, const lyrics::SheetLines& lines) {
  editor.document()->setPlainText(ToQt(lyrics::JoinLines(lines, "\n")));
  editor.setTextCursor(QTextCursor(editor.document()));
}

void AppendSheetLine(QPlainTextEdit& editor, const QString& line) {
  const QTextBlock last = editor.document()->lastBlock();
  const std::string last_text = FromQt(last.text());
  std::vector<std::string> after{FromQt(line)};
  if (!IsSheetEmpty(editor)) after.insert(after.begin(), last_text);
  const int last_line = last.blockNumber() + static_cast<int>(after.size()) - 1;
  SheetWriter(editor).Write(last.blockNumber(), std::span(&last_text, 1), after,
                            CaretPlace{last_line, CaretPlace::kLineEnd});
}

void ClearSheet(QPlainTextEdit& editor) {
  QTextCursor cursor(editor.document());
  cursor.select(QTextCursor::Document);
  cursor.removeSelectedText();
  editor.setTextCursor(cursor);
}

}  // namespace app
