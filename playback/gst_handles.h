#pragma once

#include <gst/gst.h>

#include <memory>

namespace playback {

// One owner per GStreamer or GLib handle: each deleter releases exactly what
// its handle's type needs.

struct GstObjectUnref {
  void operator()(gpointer object) const { gst_object_unref(object); }
};

// A pipeline must reach NULL before its last reference goes, or its streaming
// threads outlive it.
struct PipelineRelease {
  void operator()(GstElement* pipeline) const {
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
  }
};

struct GstMessageUnref {
  void operator()(GstMessage* message) const { gst_message_unref(message); }
};

struct GstSampleUnref {
  void operator()(GstSample* sample) const { gst_sample_unref(sample); }
};

struct GErrorFree {
  void operator()(GError* error) const { g_error_free(error); }
};

struct GFree {
  void operator()(gpointer memory) const { g_free(memory); }
};

using ElementPtr = std::unique_ptr<GstElement, GstObjectUnref>;
using PipelinePtr = std::unique_ptr<GstElement, PipelineRelease>;
using BusPtr = std::unique_ptr<GstBus, GstObjectUnref>;
using MessagePtr = std::unique_ptr<GstMessage, GstMessageUnref>;
using SamplePtr = std::unique_ptr<GstSample, GstSampleUnref>;
using ErrorPtr = std::unique_ptr<GError, GErrorFree>;
using GCharPtr = std::unique_ptr<gchar, GFree>;

}  // namespace playback
