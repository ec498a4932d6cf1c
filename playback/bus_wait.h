#pragma once

#include <gst/gst.h>

#include <chrono>
#include <string>

#include "lyrics/report.h"

namespace playback {

struct BusWaitResult {
  enum class Kind { kDone, kError, kTimedOut };
  Kind kind;
  lyrics::Report error{};  // kGStreamerError or kMidiNeedsSoundFont when kError
};

// Waits on the bus of a pipeline in an asynchronous state change until it
// completes (ASYNC_DONE), fails (ERROR) or the ceiling passes. Pops and drops
// every other message, so use it only while nothing else needs the bus.
BusWaitResult WaitForAsyncDone(GstBus* bus, std::chrono::milliseconds ceiling);

// GStreamer's description of an ERROR message.
std::string ErrorDescription(GstMessage* error);

// Decodebin names a decoder it could not use (fluiddec without a SoundFont)
// in a "missing-plugin" ELEMENT message before its generic ERROR. Read every
// ELEMENT message into one note, then let it complete the error's report:
// kGStreamerError with the element's name after GStreamer's words, or
// kMidiNeedsSoundFont for a MIDI song.
class MissingPluginNote {
 public:
  void Read(GstMessage* element_message);
  lyrics::Report ReportFor(std::string error) const;

 private:
  std::string name_;
  bool midi_ = false;
};

}  // namespace playback
