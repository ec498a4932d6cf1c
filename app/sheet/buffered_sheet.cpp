/*
 * Commands read and change lines_, so they see their own edits, while read_ keeps the text as it
 * was for the writer to compare. Nothing reaches the editor before WriteBack, which the caller has
 * to call itself.
 */
#include "app/sheet/buffered_sheet.h"

#include <QPlainTextEdit>

#include <algorithm>

#include "app/sheet/sheet_text.h"
#include "app/sheet/sheet_writer.h"

namespace app {

BufferedSheet::BufferedSheet(SheetWriter& writer)
    : writer_(writer),
      read_(SheetLinesOf(writer.Editor())),
      lines_(read_),
      caret_line_(writer.Editor().textCursor().blockNumber()) {}

int BufferedSheet::LineCount() const { return static_cast<int>(lines_.size()); }

std::string BufferedSheet::Line(int index) const { return lines_.at(static_cast<std::size_t>(index)); }

void BufferedSheet::ReplaceLine(int index, const std::string& text) {
  lines_.at(static_cast<std::size_t>(index)) = text;
  caret_line_ = index;
  written_ = true;
}

int BufferedSheet::CaretLine() const { return caret_line_; }

void BufferedSheet::MoveCaretDown() { caret_line_ = std::min(caret_line_ + 1, LineCount() - 1); }

void BufferedSheet::WriteBack() {
  // With no line replaced, a caret moved by MoveCaretDown alone is not passed on either.
  if (!written_) return;
  writer_.Write(0, read_, lines_, CaretPlace{caret_line_, CaretPlace::kLineEnd});
  written_ = false;
}

}  // namespace app
