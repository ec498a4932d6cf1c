#include "app/translation/paired_sheet.h"

#include <QTextCursor>
#include <QTextDocument>

#include "app/translation/companion_marks.h"
#include "lyrics/time_tag.h"

namespace app {

std::string WithTagsOf(const std::string& original, const std::string& companion) {
  return std::string(lyrics::LeadingTagsOf(original)) + lyrics::WithoutLeadingTimeTags(companion);
}

PairedSheet::PairedSheet(lyrics::SheetEditor& sheet, QTextDocument& document)
    : sheet_(sheet), document_(document) {}

int PairedSheet::LineCount() const { return sheet_.LineCount(); }

std::string PairedSheet::Line(int index) const { return sheet_.Line(index); }

// The group is read before the original changes: its companions still match
// it. They are marked, so a tag taken off all of them keeps the pair. A
// companion written on its own (no command does) is only itself.
void PairedSheet::ReplaceLine(int index, const std::string& text) {
  const lyrics::LineGroup group = GroupOfLine(document_, index);
  const int first = static_cast<int>(group.first);
  const int end = static_cast<int>(group.end);
  if (end - first == 1 || index != first) return sheet_.ReplaceLine(index, text);
  MarkGroup(document_, group);
  QTextCursor step(&document_);
  step.beginEditBlock();
  sheet_.ReplaceLine(index, text);
  for (int line = first + 1; line < end; ++line) sheet_.ReplaceLine(line, WithTagsOf(text, sheet_.Line(line)));
  step.endEditBlock();
}

int PairedSheet::CaretLine() const { return static_cast<int>(GroupOfLine(document_, sheet_.CaretLine()).first); }

void PairedSheet::MoveCaretDown() { sheet_.MoveCaretDown(); }

}  // namespace app
