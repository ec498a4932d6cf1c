#pragma once

#include <gst/gst.h>

#include <functional>

namespace playback {

// Delivers a bus's messages to handler on the default GLib main context (the
// Qt event loop on Linux) for as long as it lives. One watch per bus; the
// handler runs inside a C callback and must not throw.
class BusWatch {
 public:
  BusWatch(GstBus* bus, std::function<void(GstMessage*)> handler);
  ~BusWatch();
  BusWatch(const BusWatch&) = delete;
  BusWatch& operator=(const BusWatch&) = delete;

 private:
  static gboolean Dispatch(GstBus* bus, GstMessage* message, gpointer self);

  GstBus* bus_;  // not owned; must outlive the watch
  std::function<void(GstMessage*)> handler_;
};

}  // namespace playback
