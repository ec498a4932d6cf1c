#include "app/sheet/buffered_sheet.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

#include "app/base/qt_compat.h"
#include "app/sheet/sheet_text.h"

namespace app {

BufferedSheet::BufferedSheet(QPlainTextEdit& editor)
    : editor_(editor), lines_(SheetLinesOf(editor)), caret_line_(editor.textCursor().blockNumber()) {}

int BufferedSheet::LineCount() const { return static_cast<int>(lines_.size()); }

std::string BufferedSheet::Line(int index) const { return lines_.at(static_cast<std::size_t>(index)); }

void BufferedSheet::ReplaceLine(int index, const std::string& text) {
  lines_.at(static_cast<std::size_t>(index)) = text;
  first_changed_ = first_changed_ < 0 ? index : std::min(first_changed_, index);
  last_changed_ = std::max(last_changed_, index);
  caret_line_ = index;
}

int BufferedSheet::CaretLine() const { return caret_line_; }

void BufferedSheet::MoveCaretDown() { caret_line_ = std::min(caret_line_ + 1, LineCount() - 1); }

void BufferedSheet::WriteBack() {
  if (first_changed_ < 0) return;
  QTextDocument& document = *editor_.document();

  const auto first = lines_.begin() + first_changed_;
  const auto last = lines_.begin() + last_changed_ + 1;
  QTextCursor cursor(document.findBlockByNumber(first_changed_));
  cursor.setPosition(document.findBlockByNumber(last_changed_).position(), QTextCursor::KeepAnchor);
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  cursor.insertText(ToQt(lyrics::JoinLines(lyrics::SheetLines(first, last), "\n")));

  // The caret ends where the last write left it: at the end of that line.
  const QTextBlock block = document.findBlockByNumber(caret_line_);
  cursor.setPosition(block.position() + block.length() - 1);
  editor_.setTextCursor(cursor);
  first_changed_ = last_changed_ = -1;
}

}  // namespace app
