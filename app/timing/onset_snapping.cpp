/*
 * Moves stamp times onto nearby onsets and remembers the last move for display. Snap depends on
 * the switch, the onsets handed to SetOnsets and the stored spread; turning the switch or loading
 * other onsets drops the remembered move, as it no longer fits.
 */
#include "app/timing/onset_snapping.h"

#include <cmath>

#include "analysis/onset_settings.h"
#include "analysis/onset_snap.h"
#include "app/base/settings.h"

namespace app {
namespace {

const QString kSnapKey = QStringLiteral("calibration/snap_to_onsets");
// Written by LagCalibration when a calibration measured it.
const QString kSpreadKey = QStringLiteral("calibration/spread_ms");

}  // namespace

OnsetSnapping::OnsetSnapping(Settings& settings, QObject* parent)
    : QObject(parent), settings_(settings), on_(settings_.Flag(kSnapKey, kOnByDefault)) {
  setObjectName("OnsetSnapping");
}

void OnsetSnapping::SetOn(bool on) {
  on_ = on;
  settings_.SetFlag(kSnapKey, on);
  ForgetLastSnap();
}

void OnsetSnapping::SetOnsets(const std::vector<analysis::Onset>& onsets) {
  onsets_ = onsets;
  // Reset directly, because ForgetLastSnap would emit Changed a second time.
  last_snap_.reset();
  emit Changed();
}

std::int64_t OnsetSnapping::Snap(std::int64_t time_ms, double speed) {
  if (!On()) return time_ms;
  const analysis::OnsetSettings settings;
  // Read at each stamp, so a new calibration counts at once; 42.6 becomes 43, and a missing entry
  // gives 0.
  const auto spread_ms = static_cast<std::int64_t>(std::llround(settings_.Number(kSpreadKey, 0)));
  const std::int64_t snapped_ms =
      analysis::SnapToOnset(time_ms, onsets_, analysis::WindowFor(settings, spread_ms, speed), settings);
  // A stamp already exactly on an onset also counts as not moved.
  if (snapped_ms == time_ms) {
    ForgetLastSnap();
  } else {
    last_snap_ = SnappedStamp{time_ms, snapped_ms};
    emit Changed();
  }
  return snapped_ms;
}

void OnsetSnapping::ForgetLastSnap() {
  if (!last_snap_) return;
  last_snap_.reset();
  emit Changed();
}

}  // namespace app
