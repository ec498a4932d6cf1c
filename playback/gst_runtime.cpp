#include "playback/gst_runtime.h"

#include <gst/gst.h>

#include <memory>
#include <string>

#include "playback/gst_handles.h"
#include "playback/playback_error.h"

namespace playback {
namespace {

// Debian ranks mpg123audiodec and libav's avdec_mp3 alike, and decodebin then
// picks libav, whose libraries (libavcodec, libavfilter and theirs) cost about
// 20 MB of memory for a plain mp3. Prefer mpg123; libav still decodes wma.
void PreferMpg123ForMp3() {
  const std::unique_ptr<GstPluginFeature, GstObjectUnref> feature(
      gst_registry_lookup_feature(gst_registry_get(), "mpg123audiodec"));
  if (feature) gst_plugin_feature_set_rank(feature.get(), GST_RANK_PRIMARY);
}

}  // namespace

void EnsureGstInitialized() {
  if (gst_is_initialized()) return;
  GError* raw_error = nullptr;
  if (!gst_init_check(nullptr, nullptr, &raw_error)) {
    ErrorPtr error(raw_error);
    throw PlaybackError(
        {.code = lyrics::Code::kGStreamerInitFailed, .text = error ? error->message : "unknown error"});
  }
  PreferMpg123ForMp3();
}

std::string GStreamerVersion() {
  guint major = 0;
  guint minor = 0;
  guint micro = 0;
  guint nano = 0;
  gst_version(&major, &minor, &micro, &nano);
  return std::to_string(major) + '.' + std::to_string(minor) + '.' + std::to_string(micro);
}

}  // namespace playback
