#include "app/translation/paired_sheet.h"

#include <QTextDocument>

#include <vector>

#include "app/sheet/plain_text_sheet.h"
#include "app/translation/companion_marks.h"
#include "lyrics/time_tag.h"

namespace app {

std::string WithTagsOf(const std::string& original, const std::string& companion) {
  return std::string(lyrics::LeadingTagsOf(original)) + lyrics::WithoutLeadingTimeTags(companion);
}

PairedSheet::PairedSheet(PlainTextSheet& sheet, QTextDocument& document)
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
  std::vector<std::string> texts{text};
  for (int line = first + 1; line < end; ++line) texts.push_back(WithTagsOf(text, sheet_.Line(line)));
  sheet_.ReplaceLines(first, texts);
}

int PairedSheet::CaretLine() const { return static_cast<int>(GroupOfLine(document_, sheet_.CaretLine()).first); }

void PairedSheet::MoveCaretDown() { sheet_.MoveCaretDown(); }

}  // namespace app
