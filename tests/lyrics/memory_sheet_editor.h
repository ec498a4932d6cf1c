#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "lyrics/lyric_lines.h"
#include "lyrics/sheet_editor.h"

namespace lyrics {

// A SheetEditor over a vector of lines, with a caret of line and byte column.
// Down keeps the column, clamped to the next line's length. Counts line writes.
class MemorySheetEditor : public SheetEditor {
 public:
  explicit MemorySheetEditor(SheetLines lines, int caret_line = 0)
      : lines_(std::move(lines)), caret_line_(caret_line) {}

  int LineCount() const override { return static_cast<int>(lines_.size()); }
  std::string Line(int index) const override { return lines_.at(index); }
  void ReplaceLine(int index, const std::string& text) override {
    lines_.at(index) = text;
    caret_line_ = index;
    caret_column_ = text.size();
    ++writes_;
  }
  int CaretLine() const override { return caret_line_; }
  void MoveCaretDown() override {
    if (caret_line_ + 1 >= LineCount()) return;
    ++caret_line_;
    caret_column_ = std::min(caret_column_, lines_[caret_line_].size());
  }

  const SheetLines& lines() const { return lines_; }
  std::size_t caret_column() const { return caret_column_; }
  int writes() const { return writes_; }

 private:
  SheetLines lines_;
  int caret_line_;
  std::size_t caret_column_ = 0;
  int writes_ = 0;
};

}  // namespace lyrics
