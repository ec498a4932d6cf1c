#pragma once

#include <QDialog>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/calibration/click_track.h"
#include "lyrics/lag_estimate.h"

class QLabel;
class QPushButton;
class QSpinBox;
class QDialogButtonBox;

namespace playback {
class MediaPlayer;
}

namespace app {

class ClickFlash;
class Prompts;

// 媒体 → 校准按键延迟…: plays a click track through the songs' audio output,
// the user presses F2 or Space on each click, and the dialog shows the lag
// measured, its spread and how many presses counted, offering it in a spin
// box the user may also type into (0-500 ms). Accepted, LagMs() is the lag to
// use; a measurement that cannot be a person answering the clicks (too few
// presses, presses ahead of the clicks, or scattered) keeps the old value and
// says why. A mark flashes on each click for those who cannot hear them, and
// where no audio output can be opened the dialog says that nobody can.
class CalibrationDialog : public QDialog {
  Q_OBJECT

 public:
  // audio_sink as for the player; errors of the player go to prompts' error box.
  CalibrationDialog(QWidget* parent, Prompts& prompts, std::string audio_sink,
                    std::int64_t current_lag_ms, ClickTrack track);
  ~CalibrationDialog() override;

  std::int64_t LagMs() const;
  // The spread of the presses the last measurement counted (their standard
  // deviation); none before a measurement gave a lag.
  std::optional<std::int64_t> SpreadMs() const { return spread_ms_; }
  const ClickTrack& Track() const { return track_; }

  // Plays the clicks from the start and forgets earlier presses.
  void StartMeasurement();
  // A press at this position of the click track.
  void RecordPress(std::int64_t position_ms);
  // Works out the lag from the presses; the end of the track calls it.
  void FinishMeasurement();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void SetMeasuring(bool measuring);
  // Why the presses give no lag, for the result line.
  QString RefusalText(const lyrics::LagEstimate& estimate) const;

  Prompts& prompts_;
  std::string audio_sink_;
  std::int64_t old_lag_ms_;
  std::optional<std::int64_t> spread_ms_;
  ClickTrack track_;
  QTemporaryDir track_dir_;
  std::unique_ptr<playback::MediaPlayer> player_;
  std::vector<std::int64_t> presses_ms_;
  bool measuring_ = false;

  QPushButton* start_;
  ClickFlash* flash_;
  QLabel* no_sound_;
  QLabel* result_;
  QSpinBox* lag_;
  QDialogButtonBox* buttons_;
};

}  // namespace app
