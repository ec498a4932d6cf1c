#pragma once

#include <QWidget>

#include <cstdint>

class QLabel;
class QSlider;
class QTimer;

namespace playback {
class Transport;
}

namespace app {

class Prompts;

// A slider across the window showing where the song is, and beside it the
// clock "mm:ss.xx / mm:ss.xx" and the speed. Click or drag to seek; while the
// handle is held, the player's ticks leave it where the user puts it and the
// clock shows where the song will go.
class SeekBar : public QWidget {
  Q_OBJECT

 public:
  // prompts shows a failed seek in the error box.
  SeekBar(playback::Transport& transport, Prompts& prompts, QWidget* parent);

  // Follows the player on a timer of its own while it plays.
  void Follow(bool playing);
  // Shows the player's position, length and speed now.
  void Refresh();

  QSlider* Slider() const { return slider_; }
  QLabel* Clock() const { return clock_; }

 private:
  void ShowClock(std::int64_t position_ms, std::int64_t length_ms);
  void SeekTo(int position_ms);
  void SeekAfterAction(int action);

  playback::Transport& transport_;
  Prompts& prompts_;
  QSlider* slider_;
  QLabel* clock_;
  QTimer* ticks_;
  // The held handle was dragged: its release seeks.
  bool dragged_ = false;
};

}  // namespace app
