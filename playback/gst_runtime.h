#pragma once

#include <string>

namespace playback {

// Initialises GStreamer once per process; later calls return at once. Throws
// PlaybackError when GStreamer cannot start.
void EnsureGstInitialized();

// The version of the GStreamer library running, "1.22.0"; needs no
// initialisation.
std::string GStreamerVersion();

}  // namespace playback
