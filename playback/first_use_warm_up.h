#pragma once

namespace playback {

// Prerolls a moment of silence through a playbin into nothing, as a song
// would play: GStreamer sets up much on its first use of each piece (type
// finding, the decoding bins, caps negotiation, streaming threads), which
// made the first song of a session open ten times slower than the next.
// Best effort: a failure here shows, with its reason, when a song opens.
// Call once, after GStreamer is initialised and its common plugins loaded.
void WarmUpForFirstSong();

}  // namespace playback
