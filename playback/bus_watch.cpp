#include "playback/bus_watch.h"

#include <utility>

namespace playback {

BusWatch::BusWatch(GstBus* bus, std::function<void(GstMessage*)> handler)
    : bus_(bus), handler_(std::move(handler)) {
  gst_bus_add_watch(bus_, &BusWatch::Dispatch, this);
}

BusWatch::~BusWatch() { gst_bus_remove_watch(bus_); }

gboolean BusWatch::Dispatch(GstBus*, GstMessage* message, gpointer self) {
  static_cast<BusWatch*>(self)->handler_(message);
  return G_SOURCE_CONTINUE;
}

}  // namespace playback
