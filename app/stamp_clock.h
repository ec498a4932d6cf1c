#pragma once

#include <cstdint>
#include <optional>

namespace playback {
class Transport;
}

namespace app {

// The one place that says which song time a stamp made now carries. Every
// stamping command (Add tag, Re-stamp) takes its time from here, so a
// correction of that time applies to all of them alike.
class StampClock {
 public:
  explicit StampClock(const playback::Transport& transport);

  // The song time in ms for a stamp made at this moment: the player's position
  // at the press. nullopt when no music is chosen.
  std::optional<std::int64_t> StampMsNow() const;

 private:
  const playback::Transport& transport_;
};

}  // namespace app
