#include "app/timing/onset_snapping.h"

#include "analysis/onset_snap.h"
#include "app/base/settings.h"

namespace app {
namespace {

const QString kSnapKey = QStringLiteral("calibration/snap_to_onsets");

}  // namespace

// Off until the user turns it on: on voice over a busy beat the nearest onset
// is often a drum.
OnsetSnapping::OnsetSnapping(Settings& settings, QObject* parent)
    : QObject(parent), settings_(settings), on_(settings_.Flag(kSnapKey, false)) {
  setObjectName("OnsetSnapping");
}

void OnsetSnapping::SetOn(bool on) {
  on_ = on;
  settings_.SetFlag(kSnapKey, on);
  ForgetLastSnap();
}

void OnsetSnapping::SetOnsets(const std::vector<std::int64_t>& onsets_ms) {
  onsets_ms_ = onsets_ms;
  last_snap_.reset();
  emit Changed();
}

std::int64_t OnsetSnapping::Snap(std::int64_t time_ms) {
  if (!On()) return time_ms;
  const std::int64_t snapped_ms = analysis::SnapToOnset(time_ms, onsets_ms_);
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
