#include "app/timing/stamp_clock.h"

#include "app/timing/onset_snapping.h"
#include "lyrics/lag_estimate.h"
#include "playback/transport.h"

namespace app {

StampClock::StampClock(const playback::Transport& transport) : transport_(transport) {}

// Read at the press, not from the last clock tick, which may be a second old.
std::optional<std::int64_t> StampClock::StampMsNow() const {
  if (!transport_.MusicChosen()) return std::nullopt;
  const std::int64_t stamp_ms = lyrics::CompensatedStampMs(transport_.PositionMs(), lag_ms_, transport_.Speed());
  return snapping_ != nullptr ? snapping_->Snap(stamp_ms, transport_.Speed()) : stamp_ms;
}

}  // namespace app
