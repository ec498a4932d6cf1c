#include "app/calibration/lag_calibration.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "app/calibration/calibration_dialog.h"
#include "app/player/playback_status.h"
#include "app/base/settings.h"
#include "app/timing/stamp_clock.h"
#include "lyrics/lag_estimate.h"
#include "playback/transport.h"

namespace app {
namespace {

const QString kLagKey = QStringLiteral("calibration/lag_ms");
// Read by OnsetSnapping: a steady user's stamps snap within a narrower window.
const QString kSpreadKey = QStringLiteral("calibration/spread_ms");

}  // namespace

LagCalibration::LagCalibration(QWidget& window, Prompts& prompts, Settings& settings,
                               StampClock& stamp_clock, PlaybackStatus& status,
                               playback::Transport& transport)
    : window_(window),
      prompts_(prompts),
      settings_(settings),
      stamp_clock_(stamp_clock),
      status_(status),
      transport_(transport) {
  // A hand-edited file may hold anything; only 0-500 ms is a lag.
  Use(std::clamp<std::int64_t>(std::llround(settings_.Number(kLagKey, 0)), 0, lyrics::kMaxLagMs));
}

void LagCalibration::Calibrate() {
  // The song would mask the clicks, and the user needs the pause to get
  // ready; it stays paused afterwards for the user to resume.
  if (transport_.IsPlaying()) transport_.PlayPause();
  std::mt19937 random{std::random_device{}()};
  CalibrationDialog dialog(&window_, prompts_, transport_.AudioSink(), stamp_clock_.LagMs(),
                           RandomClickTrack(random));
  if (dialog.exec() != QDialog::Accepted) return;
  settings_.SetNumber(kLagKey, static_cast<double>(dialog.LagMs()));
  if (dialog.SpreadMs()) settings_.SetNumber(kSpreadKey, static_cast<double>(*dialog.SpreadMs()));
  Use(dialog.LagMs());
}

void LagCalibration::Use(std::int64_t lag_ms) {
  stamp_clock_.SetLagMs(lag_ms);
  status_.ShowLag(lag_ms);
}

}  // namespace app
