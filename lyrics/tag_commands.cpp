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
  // Written back even when untagged, so the caret goes down from the line's end
  // whatever column it stood in.
  editor.ReplaceLine(line, WithoutFirstTimeTag(editor.Line(line)));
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
