#include "app/help/runtime_versions.h"

#include <dlfcn.h>
#include <opencc/opencc.h>

#include <QFileInfo>
#include <QStringList>
#include <QtGlobal>

#include "app/base/app_info.h"
#include "playback/gst_runtime.h"

namespace app {
namespace {

// OpenCC has no version call: name the library file that is
// loaded, whose name carries the library's own version (libopencc.so.1.1 →
// libopencc.so.1.1.5; Debian's OpenCC 1.1.6 still calls itself 1.1.5).
QString LibraryFileOf(const void* symbol) {
  Dl_info info{};
  if (dladdr(symbol, &info) == 0 || info.dli_fname == nullptr) return QStringLiteral("?");
  return QFileInfo(QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalFilePath()).fileName();
}

QStringList Libraries() {
  return {QStringLiteral("Qt %1").arg(QString::fromLatin1(qVersion())),
          QStringLiteral("GStreamer %1").arg(QString::fromStdString(playback::GStreamerVersion())),
          QStringLiteral("OpenCC (%1)").arg(LibraryFileOf(reinterpret_cast<const void*>(&opencc_open)))};
}

}  // namespace

QString RuntimeVersions() { return Libraries().join(QLatin1Char('\n')); }

QString VersionLine() {
  return QStringLiteral("Tarvelo %1 (%2)").arg(Version(), Libraries().join(QStringLiteral(", ")));
}

}  // namespace app
