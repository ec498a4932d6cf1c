#include "playback/gst_runtime.h"

#include <gst/gst.h>

#include <future>
#include <memory>
#include <mutex>
#include <string>

#include "playback/first_use_warm_up.h"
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

// aiffparse (plugins-bad 1.22) stops for good when playbin flushes it during
// the paused preroll a song opens with, so AIFF never gets ready to play.
// libav's AIFF demuxer prerolls; where it is installed it takes over.
void PreferLibavForAiff() {
  const std::unique_ptr<GstPluginFeature, GstObjectUnref> libav(
      gst_registry_lookup_feature(gst_registry_get(), "avdemux_aiff"));
  const std::unique_ptr<GstPluginFeature, GstObjectUnref> parser(
      gst_registry_lookup_feature(gst_registry_get(), "aiffparse"));
  if (!libav || !parser) return;
  gst_plugin_feature_set_rank(libav.get(), GST_RANK_PRIMARY);
  gst_plugin_feature_set_rank(parser.get(), GST_RANK_NONE);
}

// What every song loads on its first use: playbin with its type finders and
// converters, the tempo filter, the audio outputs autoaudiosink tries, and
// the parsers and decoders of MP3 and WAV. Rarer formats (WMA's libav, MIDI's
// synthesiser) load when a song needs them: libav alone costs 20 MB.
constexpr const char* kCommonPlugins[] = {
    "coreelements", "typefindfunctions", "playback", "audioconvert", "audioresample", "volume", "audiofx",
    "autodetect",   "pulseaudio",        "alsa",     "app",          "id3demux",      "audioparsers", "mpg123",
    "wavparse",
};

void Start() {
  GError* raw_error = nullptr;
  if (!gst_init_check(nullptr, nullptr, &raw_error)) {
    ErrorPtr error(raw_error);
    throw PlaybackError(
        {.code = lyrics::Code::kGStreamerInitFailed, .text = error ? error->message : "unknown error"});
  }
  PreferMpg123ForMp3();
  PreferLibavForAiff();
  // A plugin that is missing fails later, where its element is made, with
  // the reason the user needs.
  for (const char* name : kCommonPlugins) {
    if (GstPlugin* plugin = gst_plugin_load_by_name(name)) gst_object_unref(plugin);
  }
  WarmUpForFirstSong();
}

// Two threads loading one plugin at once can leave an element unregistered
// (the player once found no playbin while the analysis loaded it), so every
// user of GStreamer waits for the one start to finish.
std::shared_future<void> StartOnce() {
  static std::mutex mutex;
  static std::shared_future<void> started;
  const std::lock_guard lock(mutex);
  if (!started.valid()) started = std::async(std::launch::async, Start).share();
  return started;
}

}  // namespace

void StartGstInBackground() { StartOnce(); }

void EnsureGstInitialized() { StartOnce().get(); }

std::string GStreamerVersion() {
  guint major = 0;
  guint minor = 0;
  guint micro = 0;
  guint nano = 0;
  gst_version(&major, &minor, &micro, &nano);
  return std::to_string(major) + '.' + std::to_string(minor) + '.' + std::to_string(micro);
}

}  // namespace playback
