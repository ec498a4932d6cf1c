#pragma once

#include <string_view>

#include "lyrics/sheet_editor.h"

namespace lyrics {

// Add tag: with music chosen, stamps "[" + clock text + "]" in front of the caret
// line and moves the caret one line down. Without music nothing changes.
void AddTag(SheetEditor& editor, bool music_chosen, std::string_view clock_text);

// Re-stamp: with music chosen, replaces the caret line's newest (first) leading
// time tag with "[" + clock text + "]", adding one when it has none, and moves
// the caret one line down. Without music nothing changes.
void RestampTag(SheetEditor& editor, bool music_chosen, std::string_view clock_text);

// Delete tag: with music chosen, removes the first leading time tag of the caret
// line (if any) and moves the caret one line down.
void DeleteTag(SheetEditor& editor, bool music_chosen);

// Clear all tags: removes every time tag of every line, the leading ones and
// the inline ones of word-by-word lines; lines that change are the only ones
// written. No music gate.
void ClearAllTags(SheetEditor& editor);

}  // namespace lyrics
