#include "playback/audio_playbin.h"

#include "playback/playback_error.h"

namespace playback {
namespace {

// GstPlayFlags lives in playbin's private headers; these are its stable values.
constexpr guint kPlayFlagAudio = 1u << 1;
constexpr guint kPlayFlagSoftVolume = 1u << 4;

void SetAudioSink(GstElement* playbin, const std::string& description) {
  GError* raw_error = nullptr;
  GstElement* sink = gst_parse_bin_from_description(description.c_str(), TRUE, &raw_error);
  ErrorPtr error(raw_error);
  if (!sink) {
    throw PlaybackError("音频输出 \"" + description + "\" 无法创建: " +
                        (error ? error->message : "unknown error"));
  }
  // playbin sinks the floating reference.
  g_object_set(playbin, "audio-sink", sink, nullptr);
}

}  // namespace

PipelinePtr CreateAudioPlaybin(const std::string& audio_sink) {
  GstElement* made = gst_element_factory_make("playbin", nullptr);
  if (!made) throw PlaybackError("GStreamer 缺少 playbin 元件 (gstreamer1.0-plugins-base)。");
  PipelinePtr playbin(GST_ELEMENT(gst_object_ref_sink(made)));
  g_object_set(playbin.get(), "flags", kPlayFlagAudio | kPlayFlagSoftVolume, nullptr);
  if (!audio_sink.empty()) SetAudioSink(playbin.get(), audio_sink);
  return playbin;
}

}  // namespace playback
