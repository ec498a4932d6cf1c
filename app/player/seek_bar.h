#pragma once

#include <QWidget>

#include <cstdint>

#include "playback/playback_state.h"

class QLabel;
class QSlider;

namespace playback {
class Transport;
}

namespace app {

class PlaybackClock;
class Prompts;

// A slider across the window showing where the song is, and beside it the
// clock "mm:ss.xx / mm:ss.xx" and the speed, as the playback clock reports
// them. Click or drag to seek; while the handle is held, the clock's readings
// leave it where the user puts it and the clock text shows where the song will go.
class SeekBar : public QWidget {
  Q_OBJECT

 public:
  // prompts shows a failed seek in the error box.
  SeekBar(playback::Transport& transport, const PlaybackClock& clock, Prompts& prompts, QWidget* parent);

 private:
  void Follow(const playback::PlaybackState& state);
  void ShowClock(std::int64_t position_ms, std::int64_t length_ms);
  void SeekTo(int position_ms);
  void SeekAfterAction(int action);

  playback::Transport& transport_;
  Prompts& prompts_;
  QSlider* slider_;
  QLabel* clock_;
  double rate_ = 1.0;
  // The held handle was dragged: its release seeks.
  bool dragged_ = false;
};

}  // namespace app
