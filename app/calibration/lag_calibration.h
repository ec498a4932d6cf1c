#pragma once

#include <cstdint>

class QWidget;

namespace playback {
class Transport;
}

namespace app {

class PlaybackStatus;
class Prompts;
class Settings;
class StampClock;

// The user's key lag: read from the settings at start, measured or typed in
// the calibration dialog, stored, taken off every stamp through the stamp
// clock, and shown in the status bar while it is not 0. The song pauses when
// the clicks start and stays paused.
class LagCalibration {
 public:
  // Applies the stored lag at once. All references outlive this.
  LagCalibration(QWidget& window, Prompts& prompts, Settings& settings, StampClock& stamp_clock,
                 PlaybackStatus& status, playback::Transport& transport);

  // Opens the calibration dialog; an accepted lag is stored and used.
  void Calibrate();

 private:
  void Use(std::int64_t lag_ms);

  QWidget& window_;
  Prompts& prompts_;
  Settings& settings_;
  StampClock& stamp_clock_;
  PlaybackStatus& status_;
  playback::Transport& transport_;
};

}  // namespace app
