#pragma once

#include <string>

namespace lyrics {

// What the tag commands need of the editor that holds the lyric sheet. Lines are
// UTF-8 without line breaks, index 0 first. An empty editor has one empty line.
class SheetEditor {
 public:
  virtual ~SheetEditor() = default;

  virtual int LineCount() const = 0;
  virtual std::string Line(int index) const = 0;
  // Replaces the line's text (the same text may be written back); the caret
  // ends at the end of that line.
  virtual void ReplaceLine(int index, const std::string& text) = 0;
  // The line holding the caret (the selection start).
  virtual int CaretLine() const = 0;
  // One line down, in the column the Down key gives; on the last line it stays.
  virtual void MoveCaretDown() = 0;
};

}  // namespace lyrics
