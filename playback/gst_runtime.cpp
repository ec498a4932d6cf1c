#include "playback/gst_runtime.h"

#include <gst/gst.h>

#include <string>

#include "playback/gst_handles.h"
#include "playback/playback_error.h"

namespace playback {

void EnsureGstInitialized() {
  if (gst_is_initialized()) return;
  GError* raw_error = nullptr;
  if (!gst_init_check(nullptr, nullptr, &raw_error)) {
    ErrorPtr error(raw_error);
    throw PlaybackError(std::string("GStreamer 无法启动: ") +
                        (error ? error->message : "unknown error"));
  }
}

}  // namespace playback
