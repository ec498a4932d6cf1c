#pragma once

#include <QString>

#include <array>

#include "playback/playback_state.h"

class QAction;
class QLabel;
class QToolButton;

namespace app {

// The window's words and images for the player: Play/Pause's caption and
// image, the status panels (length, position, song) and the title field, in
// the interface language.
class PlayerTexts {
 public:
  struct Controls {
    QAction* play_pause;
    QToolButton* play_pause_image;
    std::array<QLabel*, 3> status_panels;  // length, position, song
  };

  explicit PlayerTexts(const Controls& controls) : controls_(controls) {}

  // The times follow seeks and the clock's readings away from 0: a stop, or a
  // reading of 0 just after a load, leaves them as they were.
  void Show(const playback::PlaybackState& state, playback::PlaybackEvent event);
  // The song in the status bar. Empty: none is open.
  void ShowSong(const QString& path);

 private:
  void ShowTimes(const playback::PlaybackState& state);

  Controls controls_;
  // The whole minutes and seconds the status panels show, so the clock's
  // thirty readings a second touch them only when they change.
  QString shown_length_;
  QString shown_position_;
};

}  // namespace app
