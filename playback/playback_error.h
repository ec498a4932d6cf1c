#pragma once

#include <stdexcept>

namespace playback {

// A failure of the player; the message is meant for the user's error box.
class PlaybackError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace playback
