#include "playback/audio_playbin.h"

#include <memory>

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
    throw PlaybackError({.code = lyrics::Code::kAudioOutputFailed,
                         .name = description,
                         .text = error ? error->message : "unknown error"});
  }
  // playbin sinks the floating reference.
  g_object_set(playbin, "audio-sink", sink, nullptr);
}

// scaletempo stretches the decoded audio to the segment's rate, so a slower or
// faster song keeps its pitch whatever its format (MIDI included, as it is
// filtered after synthesis). At 1x it passes the audio through untouched.
void SetTempoFilter(GstElement* playbin) {
  GstElement* filter = gst_element_factory_make("scaletempo", nullptr);
  if (!filter) throw PlaybackError({.code = lyrics::Code::kScaletempoMissing});
  g_object_set(playbin, "audio-filter", filter, nullptr);
}

bool HasFactoryName(GstElement* element, const char* name) {
  GstElementFactory* factory = gst_element_get_factory(element);
  return factory != nullptr && g_strcmp0(GST_OBJECT_NAME(factory), name) == 0;
}

// autoaudiosink's fallback: a fakesink of its own when every sink it tried
// (PulseAudio, ALSA, OpenAL, JACK, OSS) failed to open.
bool IsFallbackSink(GstElement* element) {
  if (!HasFactoryName(element, "fakesink")) return false;
  const std::unique_ptr<GstObject, GstObjectUnref> parent(gst_object_get_parent(GST_OBJECT(element)));
  return parent && GST_IS_ELEMENT(parent.get()) && HasFactoryName(GST_ELEMENT(parent.get()), "autoaudiosink");
}

}  // namespace

bool AudioOutputMissing(GstElement* playbin) {
  GstIterator* elements = gst_bin_iterate_recurse(GST_BIN(playbin));
  bool missing = false;
  GValue item = G_VALUE_INIT;
  for (bool more = true; more && !missing;) {
    switch (gst_iterator_next(elements, &item)) {
      case GST_ITERATOR_OK:
        missing = IsFallbackSink(GST_ELEMENT(g_value_get_object(&item)));
        g_value_reset(&item);
        break;
      case GST_ITERATOR_RESYNC:
        gst_iterator_resync(elements);
        break;
      default:
        more = false;
        break;
    }
  }
  if (G_IS_VALUE(&item)) g_value_unset(&item);
  gst_iterator_free(elements);
  return missing;
}

PipelinePtr CreateAudioPlaybin(const std::string& audio_sink) {
  GstElement* made = gst_element_factory_make("playbin", nullptr);
  if (!made) throw PlaybackError({.code = lyrics::Code::kPlaybinMissing});
  PipelinePtr playbin(GST_ELEMENT(gst_object_ref_sink(made)));
  g_object_set(playbin.get(), "flags", kPlayFlagAudio | kPlayFlagSoftVolume, nullptr);
  if (!audio_sink.empty()) SetAudioSink(playbin.get(), audio_sink);
  SetTempoFilter(playbin.get());
  return playbin;
}

}  // namespace playback
