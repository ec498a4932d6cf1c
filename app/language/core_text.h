#pragma once

#include <QString>
#include <QStringList>

#include "lyrics/report.h"

namespace app {

// The words for a report of the core (lyrics/, playback/ and the folders
// beside them) in the current language: the one place that words them, in the
// context "CoreText". Paths, encodings and a library's own words are shown as
// they are.
QString CoreText(const lyrics::Report& report);

// A translated pattern with %1… filled from arguments in one pass, so an
// argument holding "%2" stays as it is; a translation may put them in another
// order. A %n without its argument stays.
QString FillArguments(const QString& pattern, const QStringList& arguments);

}  // namespace app
