#pragma once

#include <QObject>

#include <cstdint>
#include <string>

#include "app/sheet/sheet_writer.h"
#include "playback/playback_state.h"

class QPlainTextEdit;

namespace playback {
class Transport;
}

namespace app {

class PlaybackClock;
class Prompts;
class SongAnalysisController;
class TagMarkers;
class WaveformView;
struct TagMarker;

// Ties the waveform view to the sheet and the transport: the sheet's tags
// become its markers, the caret line's stand out, the playhead follows the
// playback clock (its readings only while shown; the caret line's marker
// while stopped or paused), a click seeks and a dropped marker retimes its
// tag as one undo step.
class WaveformController : public QObject {
  Q_OBJECT

 public:
  // Errors of the commands the view gives go to prompts' error box.
  WaveformController(WaveformView& view, QPlainTextEdit& sheet, playback::Transport& transport,
                     const PlaybackClock& clock, Prompts& prompts, QObject* parent);

  // Another song is being opened: the last one's analysis ends and the view
  // empties, so a song the player cannot open leaves no waveform behind.
  void ForgetSong();
  // The player has opened the song: its analysis starts at once.
  void SongLoaded(const std::string& path);

  SongAnalysisController& Analysis() const { return *analysis_; }

 signals:
  // A dropped marker has retimed its tag in the sheet.
  void TagRetimed();

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void Follow(const playback::PlaybackState& state, playback::PlaybackEvent event);
  void ShowPlayhead(const playback::PlaybackState& state);
  void FollowCaret();
  void Seek(std::int64_t position_ms);
  void Retime(const TagMarker& marker, std::int64_t time_ms);
  bool RetimeInSheet(const TagMarker& marker, std::int64_t time_ms);

  WaveformView& view_;
  QPlainTextEdit& sheet_;
  SheetWriter writer_;
  playback::Transport& transport_;
  const PlaybackClock& clock_;
  Prompts& prompts_;
  TagMarkers* markers_;
  SongAnalysisController* analysis_;
  bool playing_ = false;
};

}  // namespace app
