#pragma once

#include <QObject>

#include <cstdint>
#include <optional>

#include "app/sheet/sheet_writer.h"

class QListWidget;
class QPlainTextEdit;
class QStatusBar;

namespace playback {
class Transport;
}

namespace app {

class Prompts;
class StampClock;
class WordMode;

// The commands for correcting a timing: nudge or re-stamp the caret line's
// newest tag, replay a line, shift and sort the sheet's times. Every change to
// the sheet is one undo step.
class TimingTools : public QObject {
  Q_OBJECT

 public:
  // In word mode a nudge moves the inline tag before the caret instead.
  TimingTools(QPlainTextEdit& sheet, playback::Transport& transport, const StampClock& stamp_clock,
              WordMode& word_mode, Prompts& prompts, QStatusBar& status_bar, QObject* parent);

  // The steps of the nudge commands.
  static constexpr std::int64_t kNudgeMs = 100;
  static constexpr std::int64_t kFineNudgeMs = 10;

  // A double-click on a line of the preview list plays the song from its time.
  void WatchPreviewList(QListWidget& list);

  // Moves the caret line's newest tag by delta_ms (clamped at 00:00.00), then
  // plays from a second before the new time when music is chosen.
  void Nudge(std::int64_t delta_ms);
  // Plays the line that lies lines_up above the caret line from a second
  // before its newest tag.
  void Replay(int lines_up);
  // Replaces the caret line's newest tag with the stamp time now (adds one to
  // an untagged line) and moves down, as Add tag does.
  void ReStamp();
  // Asks how far and which lines, then moves their tags.
  void ShiftTimes();
  void SortByTime();

 private:
  void PlayFromLine(const QString& line, std::int64_t lead_ms);
  void ShowStatus(const QString& text);

  QPlainTextEdit& sheet_;
  playback::Transport& transport_;
  const StampClock& stamp_clock_;
  WordMode& word_mode_;
  Prompts& prompts_;
  QStatusBar& status_bar_;
  SheetWriter writer_;
};

}  // namespace app
