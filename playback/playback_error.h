#pragma once

#include "lyrics/error.h"

namespace playback {

// A failure of the player or of a song's decoding; its report is for app/ to word.
class PlaybackError : public lyrics::Error {
 public:
  using lyrics::Error::Error;
};

}  // namespace playback
