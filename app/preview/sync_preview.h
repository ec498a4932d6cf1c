#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "lyrics/sync_timeline.h"

class QListWidget;
class QPlainTextEdit;

namespace playback {
class Transport;
}

namespace app {

class KaraokeView;

// F9's sync preview: the sheet's lines in a list in the editor's place, the
// line being sung highlighted and the karaoke view filled as the playback
// clock reports the song's position. A line's translation and romanization
// show with it, smaller, or not at all when hidden.
class SyncPreview {
 public:
  SyncPreview(QPlainTextEdit& sheet, QListWidget& list, KaraokeView& karaoke, playback::Transport& transport);

  bool On() const { return timeline_.has_value(); }
  // On for a sheet with lines, off when on or with nothing to show.
  void Toggle();
  // The list and karaoke read from the sheet as it is now (a tag was retimed).
  void ShowLines();
  // The highlight and karaoke at the song's position; nothing while off.
  void Follow(std::int64_t position_ms);
  // Whether translations and romanization show with their lines (on at first).
  bool CompanionsShown() const { return companions_shown_; }
  void ShowCompanions(bool shown);

 private:
  void Enter();
  void Leave();

  QPlainTextEdit& sheet_;
  QListWidget& list_;
  KaraokeView& karaoke_;
  playback::Transport& transport_;
  // Engaged exactly while the preview is on.
  std::optional<lyrics::SyncTimeline> timeline_;
  std::optional<std::size_t> highlighted_line_;
  bool companions_shown_ = true;
};

}  // namespace app
