/*
 * Keeps one extra selection of the editor on the unit word_mode_ names next. Caret moves, text
 * changes and stamp changes all lead to Refresh, which copies the editor's whole selection list,
 * swaps its own entry and sets the list again, so entries from other owners survive.
 */
#include "app/timing/next_unit_highlight.h"

#include <QList>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextEdit>

#include <algorithm>

#include "app/timing/word_mode.h"

namespace app {
namespace {

// Tells this highlight's selection from the others the editor carries.
constexpr int kNextUnitProperty = QTextFormat::UserProperty + 12;

}  // namespace

NextUnitHighlight::NextUnitHighlight(QPlainTextEdit& editor, const WordMode& word_mode)
    : QObject(&editor), editor_(editor), word_mode_(word_mode) {
  // Connected after the caret line's shade, so this runs after it has set its own.
  connect(&editor, &QPlainTextEdit::cursorPositionChanged, this, &NextUnitHighlight::Refresh);
  connect(editor.document(), &QTextDocument::contentsChanged, this, &NextUnitHighlight::Refresh);
  connect(&word_mode, &WordMode::NextStampChanged, this, &NextUnitHighlight::Refresh);
}

void NextUnitHighlight::Refresh() {
  QList<QTextEdit::ExtraSelection> selections = editor_.extraSelections();
  const auto mine = [](const QTextEdit::ExtraSelection& selection) {
    return selection.format.hasProperty(kNextUnitProperty);
  };
  const bool had_mine = std::any_of(selections.cbegin(), selections.cend(), mine);
  const std::optional<std::pair<int, int>> unit = word_mode_.NextUnitInCaretLine();
  // With nothing to show and nothing to remove, the list is not set again, which spares the editor
  // an update.
  if (!unit && !had_mine) return;
  selections.removeIf(mine);
  if (unit) {
    QTextEdit::ExtraSelection next;
    const QTextBlock block = editor_.textCursor().block();
    next.cursor = QTextCursor(block);
    // The unit's offsets count from the start of the line, the cursor's from the start of the
    // document: unit 3 to 5 in a block at position 40 selects 43 to 45.
    next.cursor.setPosition(block.position() + unit->first);
    next.cursor.setPosition(block.position() + unit->second, QTextCursor::KeepAnchor);
    next.format.setBackground(editor_.palette().color(QPalette::Highlight));
    next.format.setForeground(editor_.palette().color(QPalette::HighlightedText));
    // Without this property the next Refresh could not find the entry, and old highlights would
    // pile up.
    next.format.setProperty(kNextUnitProperty, true);
    selections.append(next);
  }
  editor_.setExtraSelections(selections);
}

}  // namespace app
