#include "app/timing/onset_snapping.h"

#include <QAction>

#include "analysis/onset_snap.h"
#include "app/language/retranslation.h"
#include "app/base/settings.h"

namespace app {
namespace {

const QString kSnapKey = QStringLiteral("calibration/snap_to_onsets");

}  // namespace

// Off until the user turns it on: on voice over a busy beat the nearest onset
// is often a drum.
OnsetSnapping::OnsetSnapping(Settings& settings, QObject* parent)
    : QObject(parent), settings_(settings), switch_(new QAction(this)) {
  setObjectName("OnsetSnapping");
  Translate(switch_, "text", "app::OnsetSnapping", QT_TR_NOOP("吸附到起音"));
  switch_->setObjectName("SnapToOnsets");
  switch_->setCheckable(true);
  switch_->setChecked(settings_.Flag(kSnapKey, false));
  connect(switch_, &QAction::toggled, this, [this](bool on) {
    settings_.SetFlag(kSnapKey, on);
    ForgetLastSnap();
  });
}

bool OnsetSnapping::On() const { return switch_->isChecked(); }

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
