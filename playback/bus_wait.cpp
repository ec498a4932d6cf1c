/*
 * Blocks on a pipeline's bus until a state change settles, and turns a failure into a report.
 * WaitForAsyncDone pops messages against one fixed deadline and feeds the ELEMENT ones to a
 * MissingPluginNote, so that the report for a later ERROR can name the missing decoder.
 */
#include "playback/bus_wait.h"

#include <utility>

#include "playback/gst_handles.h"

namespace playback {
namespace {

constexpr auto kWaitedTypes = static_cast<GstMessageType>(
    GST_MESSAGE_ASYNC_DONE | GST_MESSAGE_ERROR | GST_MESSAGE_ELEMENT);

}  // namespace

void MissingPluginNote::Read(GstMessage* element_message) {
  const GstStructure* s = gst_message_get_structure(element_message);
  if (!s || !gst_structure_has_name(s, "missing-plugin")) return;
  if (const gchar* name = gst_structure_get_string(s, "name")) name_ = name;
  const GValue* detail = gst_structure_get_value(s, "detail");
  if (detail && GST_VALUE_HOLDS_CAPS(detail)) {
    const GstCaps* caps = gst_value_get_caps(detail);
    // Caps can be empty, so the size is checked before structure 0 is read. Later structures are
    // not looked at.
    midi_ = gst_caps_get_size(caps) > 0 &&
            g_str_has_prefix(gst_structure_get_name(gst_caps_get_structure(caps, 0)),
                             "audio/x-midi");
  }
}

lyrics::Report MissingPluginNote::ReportFor(std::string error) const {
  if (!name_.empty()) error += " (" + name_ + ")";
  return {.code = midi_ ? lyrics::Code::kMidiNeedsSoundFont : lyrics::Code::kGStreamerError, .text = std::move(error)};
}

std::string ErrorDescription(GstMessage* error) {
  GError* raw_error = nullptr;
  gst_message_parse_error(error, &raw_error, nullptr);
  ErrorPtr owned_error(raw_error);
  return owned_error && owned_error->message ? owned_error->message : "unknown error";
}

BusWaitResult WaitForAsyncDone(GstBus* bus, std::chrono::milliseconds ceiling) {
  const auto deadline = std::chrono::steady_clock::now() + ceiling;
  MissingPluginNote missing;
  for (;;) {
    // Worked out anew each round, so a stream of ELEMENT messages cannot stretch the wait.
    const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(
        deadline - std::chrono::steady_clock::now());
    // A negative remainder cast to the unsigned GstClockTime would wait for ages, hence the 0,
    // which still takes a message already queued.
    MessagePtr message(gst_bus_timed_pop_filtered(
        bus, left.count() > 0 ? static_cast<GstClockTime>(left.count()) : 0, kWaitedTypes));
    if (!message) return {BusWaitResult::Kind::kTimedOut, {}};
    switch (GST_MESSAGE_TYPE(message.get())) {
      case GST_MESSAGE_ASYNC_DONE:
        return {BusWaitResult::Kind::kDone, {}};
      case GST_MESSAGE_ERROR:
        return {BusWaitResult::Kind::kError, missing.ReportFor(ErrorDescription(message.get()))};
      default:
        missing.Read(message.get());
        break;
    }
  }
}

}  // namespace playback
