#pragma once

#include <cstdint>

class QLabel;
class QStatusBar;

namespace app {

// Playback notes at the right of the status bar, beside the form's panels:
// the lag taken off stamps and the speed while they matter, a warning about
// the playing song, and that no sound can be heard.
class PlaybackStatus {
 public:
  // The labels belong to bar.
  explicit PlaybackStatus(QStatusBar& bar);

  void ShowSpeed(double speed);
  // Says that the playing song's position stands still, or hides that.
  void ShowStalled(bool stalled);
  // The lag taken off stamps; shown while it is not 0.
  void ShowLag(std::int64_t lag_ms);
  // Says that the song plays into no sound device (see
  // PlaybackState::no_audio_output), or hides that.
  void ShowAudioOutputMissing(bool missing);

 private:
  QLabel* lag_;
  QLabel* speed_;
  QLabel* warning_;
  QLabel* no_sound_;
  bool stalled_ = false;
};

}  // namespace app
