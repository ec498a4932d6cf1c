/*
 * Each change reads the list from the settings, edits a copy and stores the whole copy; nothing is
 * cached here. Files() drops bad entries as it reads, so Add and Remove store a tidied list.
 */
#include "app/files/recent_files.h"

#include <QFileInfo>

#include "app/base/settings.h"

namespace app {
namespace {

// Works on the path text alone, so Remove can still match a file that is gone.
QString Normalised(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

}  // namespace

// A hand-edited settings file may hold blanks, repeats or more than fit.
QStringList RecentFiles::Files() const {
  QStringList files;
  for (const QString& file : settings_.RecentFiles()) {
    if (!file.isEmpty() && !files.contains(file) && files.size() < kMaxFiles) files << file;
  }
  return files;
}

void RecentFiles::Add(const QString& path) {
  QStringList files = Files();
  const QString file = Normalised(path);
  // Adding C to A, B, C gives C, A, B.
  files.removeAll(file);
  files.prepend(file);
  settings_.SetRecentFiles(files.mid(0, kMaxFiles));
}

void RecentFiles::Remove(const QString& path) {
  QStringList files = Files();
  files.removeAll(Normalised(path));
  settings_.SetRecentFiles(files);
}

void RecentFiles::Clear() { settings_.SetRecentFiles({}); }

}  // namespace app
