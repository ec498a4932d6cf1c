/*
 * Ties a handler to a bus for the object's lifetime: GLib holds a plain pointer to it from
 * constructor to destructor.
 */
#include "playback/bus_watch.h"

#include <utility>

#include "playback/playback_error.h"

namespace playback {

BusWatch::BusWatch(GstBus* bus, std::function<void(GstMessage*)> handler)
    : bus_(bus), handler_(std::move(handler)) {
  if (gst_bus_add_watch(bus_, &BusWatch::Dispatch, this) == 0) {
    throw PlaybackError({.code = lyrics::Code::kBusWatchFailed});
  }
}

BusWatch::~BusWatch() { gst_bus_remove_watch(bus_); }

gboolean BusWatch::Dispatch(GstBus*, GstMessage* message, gpointer self) {
  static_cast<BusWatch*>(self)->handler_(message);
  // Any other answer would remove the watch after one message.
  return G_SOURCE_CONTINUE;
}

}  // namespace playback
