#include "lyrics/tag_commands.h"

#include "lyrics/time_tag.h"

namespace lyrics {

void AddTag(SheetEditor& editor, bool music_chosen, std::string_view clock_text) {
  if (!music_chosen) return;
  const int line = editor.CaretLine();
  editor.ReplaceLine(line, StampedLine(editor.Line(line), clock_text));
  editor.MoveCaretDown();
}

void DeleteTag(SheetEditor& editor, bool music_chosen) {
  if (!music_chosen) return;
  const int line = editor.CaretLine();
  const std::string text = editor.Line(line);
  const std::string without_tag = WithoutFirstTimeTag(text);
  // An untagged line is not written back: that would only add an empty undo step.
  if (without_tag.size() != text.size()) editor.ReplaceLine(line, without_tag);
  editor.MoveCaretDown();
}

void ClearAllTags(SheetEditor& editor) {
  // Bottom up, so the caret ends on the topmost line that changed.
  for (int line = editor.LineCount() - 1; line >= 0; --line) {
    const std::string text = editor.Line(line);
    const std::string cleared = WithoutLeadingTimeTags(text);
    if (cleared.size() != text.size()) editor.ReplaceLine(line, cleared);
  }
}

}  // namespace lyrics
