#pragma once

#include <QString>

namespace app {

// The libraries Tarvelo runs with now (not those it was built against), one
// per line: "Qt 6.4.2", "GStreamer 1.22.0", "OpenCC (libopencc.so.1.1.5)".
QString RuntimeVersions();

// "Tarvelo 0.1 (Qt 6.4.2, GStreamer 1.22.0, OpenCC (…))": one line
// for a problem report.
QString VersionLine();

}  // namespace app
