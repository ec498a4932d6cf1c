#pragma once

#include <string>

#include "playback/gst_handles.h"

namespace playback {

// Throws PlaybackError naming the file unless path is a regular file (or a
// link to one). A FIFO or device would block a pipeline that reads it, or
// never end.
void RequireRegularFile(const std::string& path);

// The file: URI of a local path; throws PlaybackError naming the path.
GCharPtr FileUri(const std::string& path);

}  // namespace playback
