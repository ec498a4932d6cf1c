#pragma once

namespace playback {

// Initialises GStreamer once per process; later calls return at once. Throws
// PlaybackError when GStreamer cannot start.
void EnsureGstInitialized();

}  // namespace playback
