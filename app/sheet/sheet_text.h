#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>
#include <vector>

#include "lyrics/lyric_lines.h"

class QPlainTextEdit;
class QTextDocument;

namespace app {

// Whole-sheet reads and writes of the editor. Writes marked "one undo step" can
// be taken back by one Undo.

// The lines as the document holds them (no character is rewritten on the way).
lyrics::SheetLines SheetLinesOf(const QPlainTextEdit& editor);
lyrics::SheetLines SheetLinesOf(const QTextDocument& document);

// The UTF-8 texts of lines [first, first + count) of a document, as views
// into one buffer this holds: for reading many lines without a string each.
class SheetLineTexts {
 public:
  SheetLineTexts(const QTextDocument& document, int first, int count);

  std::size_t size() const { return lines_.size(); }
  std::string_view operator[](std::size_t index) const { return lines_[index]; }
  auto begin() const { return lines_.begin(); }
  auto end() const { return lines_.end(); }

 private:
  QByteArray text_;
  std::vector<std::string_view> lines_;
};

bool IsSheetEmpty(const QPlainTextEdit& editor);

// The caret at the start of the line, or of the last line if there are fewer.
void PutCaretOnLine(QPlainTextEdit& editor, int line);

// A fresh document holding these lines; the caret at the start; no undo history.
void LoadSheet(QPlainTextEdit& editor, const lyrics::SheetLines& lines);

// Appends a line below the last one (an empty sheet becomes this one line);
// the caret ends at the end of the text. One undo step.
void AppendSheetLine(QPlainTextEdit& editor, const QString& line);

// Empties the sheet, one undo step.
void ClearSheet(QPlainTextEdit& editor);

}  // namespace app
