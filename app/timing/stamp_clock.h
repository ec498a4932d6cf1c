#pragma once

#include <cstdint>
#include <optional>

namespace playback {
class Transport;
}

namespace app {

class OnsetSnapping;

// The one place that says which song time a stamp made now carries. Every
// stamping command (Add tag, Re-stamp) takes its time from here, so a
// correction of that time applies to all of them alike.
class StampClock {
 public:
  explicit StampClock(const playback::Transport& transport);

  // The song time in ms for a stamp made at this moment: the player's position
  // at the press less the user's lag, scaled by the playback speed, never
  // below 0, then moved onto an onset when snapping is on. nullopt when no
  // music is chosen.
  std::optional<std::int64_t> StampMsNow() const;

  // Every stamp goes through snapping, which must outlive this; null: none.
  void SetSnapping(OnsetSnapping* snapping) { snapping_ = snapping; }

  // The user's key lag in wall-clock ms (0 to 500), taken off every stamp.
  void SetLagMs(std::int64_t lag_ms) { lag_ms_ = lag_ms; }
  std::int64_t LagMs() const { return lag_ms_; }

 private:
  const playback::Transport& transport_;
  std::int64_t lag_ms_ = 0;
  OnsetSnapping* snapping_ = nullptr;
};

}  // namespace app
