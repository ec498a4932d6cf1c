#pragma once

#include <cstdint>
#include <string>

class QLabel;
class QStatusBar;

namespace app {

// Playback notes at the right of the status bar, beside the form's panels:
// the lag taken off stamps and the speed while they matter, and a warning
// about the playing song.
class PlaybackStatus {
 public:
  // The labels belong to bar.
  explicit PlaybackStatus(QStatusBar& bar);

  void ShowSpeed(double speed);
  // A text from playback/, shown in the interface language; empty hides it.
  void ShowWarning(const std::string& text);
  // The lag taken off stamps; shown while it is not 0.
  void ShowLag(std::int64_t lag_ms);

 private:
  QLabel* lag_;
  QLabel* speed_;
  QLabel* warning_;
};

}  // namespace app
