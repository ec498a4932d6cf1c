#pragma once

#include <string>

namespace playback {

// Starts GStreamer in a thread of its own: initialises it and loads the
// plugins every song needs (the player, the common formats' parsers and
// decoders, the desktop's audio outputs), which takes a second or two on the
// first use of a session. Call it at start, so the first song opens as fast
// as later ones; later calls return at once.
void StartGstInBackground();

// Initialises GStreamer as StartGstInBackground does, once per process: waits
// for a start begun in the background, or starts it and waits. Later calls
// return at once. Throws PlaybackError when GStreamer cannot start.
void EnsureGstInitialized();

// The version of the GStreamer library running, "1.22.0"; needs no
// initialisation.
std::string GStreamerVersion();

}  // namespace playback
