/*
 * Gathers the versions of Qt, GStreamer and OpenCC in one list and joins it in two ways: one per
 * line, or in brackets after the program's own version.
 */
#include "app/runtime_versions.h"

#include <dlfcn.h>
#include <opencc/opencc.h>

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QtGlobal>

#include "app/app_info.h"
#include "playback/gst_runtime.h"

namespace app {
namespace {

// OpenCC has no version call; the library's own file name carries it
// (libopencc.so.1.1 → libopencc.so.1.1.6).
QString LibraryVersionOf(const void* symbol) {
  Dl_info info{};
  if (dladdr(symbol, &info) == 0 || info.dli_fname == nullptr) return QStringLiteral("?");
  // The loader may know the library by a symlink with a shorter number, so the link is resolved
  // first. A path that does not exist becomes empty, fails the match and yields "?", as does a
  // name that ends in plain ".so".
  const QString file = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalFilePath();
  const QRegularExpressionMatch match =
      QRegularExpression(QStringLiteral(R"(\.so\.(\d+(?:\.\d+)*)$)")).match(file);
  return match.hasMatch() ? match.captured(1) : QStringLiteral("?");
}

QStringList Libraries() {
  return {QStringLiteral("Qt %1").arg(QString::fromLatin1(qVersion())),
          QStringLiteral("GStreamer %1").arg(QString::fromStdString(playback::GStreamerVersion())),
          QStringLiteral("OpenCC %1").arg(LibraryVersionOf(reinterpret_cast<const void*>(&opencc_open)))};
}

}  // namespace

QString RuntimeVersions() { return Libraries().join(QLatin1Char('\n')); }

QString VersionLine() {
  return QStringLiteral("Tarvelo %1 (%2)").arg(Version(), Libraries().join(QStringLiteral(", ")));
}

}  // namespace app
