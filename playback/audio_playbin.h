#pragma once

#include <string>

#include "playback/gst_handles.h"

namespace playback {

// A playbin that plays audio only (no video, no subtitles), in state NULL.
// audio_sink: a gst-launch description for its sink; empty for the default.
// Throws PlaybackError when playbin or the sink cannot be made.
PipelinePtr CreateAudioPlaybin(const std::string& audio_sink);

}  // namespace playback
