/*
 * Swaps the editor for a read-only style list of its lines and keeps the list's current row and
 * the karaoke view at the song's position. Enter and ShowLines build the list, the timeline and
 * the karaoke from the same lines, so a line index is also a list row. Follow then moves both, and
 * Leave undoes it all; timeline_ is the on/off state.
 */
#include "app/preview/sync_preview.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QStringList>

#include "app/base/qt_compat.h"
#include "app/preview/karaoke_view.h"
#include "app/sheet/sheet_text.h"
#include "app/translation/companion_list.h"
#include "app/translation/companion_marks.h"
#include "lyrics/line_pairs.h"
#include "playback/transport.h"

namespace app {

SyncPreview::SyncPreview(QPlainTextEdit& sheet, QListWidget& list, KaraokeView& karaoke,
                         playback::Transport& transport)
    : sheet_(sheet), list_(list), karaoke_(karaoke), transport_(transport) {}

void SyncPreview::Toggle() {
  if (!On() && !IsSheetEmpty(sheet_)) {
    Enter();
  } else {
    Leave();
  }
}

// The song restarts first: if the player fails, the mode stays off.
void SyncPreview::Enter() {
  transport_.RestartFromStart();
  ShowLines();
  // The focus is checked before the sheet is hidden, since a hidden widget loses it.
  if (sheet_.hasFocus()) list_.setFocus();
  sheet_.hide();
  list_.show();
}

// This engages timeline_ and so makes On() true; call it only while the preview is on or being
// entered.
void SyncPreview::ShowLines() {
  const lyrics::SheetLines lines = SheetLinesOf(sheet_);
  QStringList items;
  items.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& line : lines) items << ToQt(line);
  list_.clear();
  list_.addItems(items);
  const std::vector<lyrics::LineRole> roles = lyrics::LineRoles(lines, MarksOf(*sheet_.document()));
  ShowCompanionItems(list_, roles, companions_shown_);
  timeline_.emplace(lines);
  karaoke_.Start(lines, roles, companions_shown_);
  // The new items have no current row, so the old highlight is forgotten; otherwise Follow would
  // find the line unchanged and leave the list unmarked.
  highlighted_line_.reset();
  Follow(transport_.PositionMs());
}

void SyncPreview::ShowCompanions(bool shown) {
  // Kept while the preview is off too, for the next Enter to use.
  companions_shown_ = shown;
  if (On()) ShowLines();
}

// Playback goes on as it was.
void SyncPreview::Leave() {
  const bool list_had_focus = list_.hasFocus();
  sheet_.show();
  sheet_.raise();
  list_.hide();
  if (list_had_focus) sheet_.setFocus();
  karaoke_.Stop();
  list_.clear();
  timeline_.reset();
  highlighted_line_.reset();
}

// The list is touched only when the line changes.
void SyncPreview::Follow(std::int64_t position_ms) {
  if (!timeline_) return;
  karaoke_.Follow(position_ms);
  const std::optional<std::size_t> line = timeline_->LineAt(position_ms);
  if (line == highlighted_line_) return;
  highlighted_line_ = line;
  if (!line) {
    list_.setCurrentRow(-1);
    list_.clearSelection();
    return;
  }
  list_.setCurrentRow(static_cast<int>(*line));
  list_.scrollToItem(list_.currentItem(), QAbstractItemView::PositionAtCenter);
}

}  // namespace app
