#pragma once

class QLabel;
class QStatusBar;
class QString;

namespace app {

// Playback notes at the right of the status bar, beside the form's panels:
// the speed while it is not 1x, and a warning about the playing song.
class PlaybackStatus {
 public:
  // The labels belong to bar.
  explicit PlaybackStatus(QStatusBar& bar);

  void ShowSpeed(double speed);
  // Empty hides it.
  void ShowWarning(const QString& text);

 private:
  QLabel* speed_;
  QLabel* warning_;
};

}  // namespace app
