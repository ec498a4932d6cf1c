#include "lyrics/tag_commands.h"

#include "lyrics/inline_tags.h"
#include "lyrics/time_tag.h"

namespace lyrics {

namespace {

// The three caret-line commands: with music chosen, the caret line is written
// back through rewrite and the caret moves one line down. Written back even
// when unchanged, so the caret goes down from the line's end whatever column
// it stood in.
template <typename Rewrite>
void RewriteCaretLine(SheetEditor& editor, bool music_chosen, Rewrite rewrite) {
  if (!music_chosen) return;
  const int line = editor.CaretLine();
  editor.ReplaceLine(line, rewrite(editor.Line(line)));
  editor.MoveCaretDown();
}

}  // namespace

void AddTag(SheetEditor& editor, bool music_chosen, std::string_view clock_text) {
  RewriteCaretLine(editor, music_chosen,
                   [&](const std::string& line) { return StampedLine(line, clock_text); });
}

void RestampTag(SheetEditor& editor, bool music_chosen, std::string_view clock_text) {
  RewriteCaretLine(editor, music_chosen,
                   [&](const std::string& line) { return RestampedLine(line, clock_text); });
}

void DeleteTag(SheetEditor& editor, bool music_chosen) {
  RewriteCaretLine(editor, music_chosen,
                   [](const std::string& line) { return WithoutFirstTimeTag(line); });
}

void ClearAllTags(SheetEditor& editor) {
  // Bottom up, so the caret ends on the topmost line that changed.
  for (int line = editor.LineCount() - 1; line >= 0; --line) {
    const std::string text = editor.Line(line);
    const std::string cleared = WithoutTimeTags(text);
    if (cleared.size() != text.size()) editor.ReplaceLine(line, cleared);
  }
}

}  // namespace lyrics
