#pragma once

#include <string>

#include "lyrics/line_pairs.h"
#include "lyrics/sheet_editor.h"

class QTextDocument;

namespace app {

class PlainTextSheet;

// The tag commands' view of a sheet with pairs: the caret stands on the
// original of its group, a rewritten original gives its leading tags to its
// companions in the same undo step, and the caret goes down past the group to
// the next original. Lines without companions behave as in the sheet below.
class PairedSheet : public lyrics::SheetEditor {
 public:
  // sheet: the editor's own view, through which every line is written.
  PairedSheet(PlainTextSheet& sheet, QTextDocument& document);

  int LineCount() const override;
  std::string Line(int index) const override;
  void ReplaceLine(int index, const std::string& text) override;
  int CaretLine() const override;
  void MoveCaretDown() override;

 private:
  PlainTextSheet& sheet_;
  QTextDocument& document_;
};

// The companion with the original's leading tags in place of its own: what
// keeps a pair at one time.
std::string WithTagsOf(const std::string& original, const std::string& companion);

}  // namespace app
