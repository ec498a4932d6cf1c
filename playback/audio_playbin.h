#pragma once

#include <string>

#include "playback/gst_handles.h"

namespace playback {

// A playbin that plays audio only (no video, no subtitles), in state NULL.
// audio_sink: a gst-launch description for its sink; empty for the default.
// Throws PlaybackError when playbin or the sink cannot be made.
PipelinePtr CreateAudioPlaybin(const std::string& audio_sink);

// After the playbin has reached PAUSED: true when its sound reaches no
// device, because autoaudiosink (the default output, or one named in
// audio_sink) could open none and fell back to a sink that plays nothing.
// The song then plays silently on the clock.
bool AudioOutputMissing(GstElement* playbin);

}  // namespace playback
