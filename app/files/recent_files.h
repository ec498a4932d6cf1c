#pragma once

#include <QString>
#include <QStringList>

namespace app {

class Settings;

// The lyric and song files opened last, the most recent first, kept in the
// settings. A file appears once; the list holds at most kMaxFiles.
class RecentFiles {
 public:
  static constexpr int kMaxFiles = 8;

  explicit RecentFiles(Settings& settings) : settings_(settings) {}

  // Read from the settings each time, so two windows share one list.
  QStringList Files() const;
  // The file goes to the top (an absolute, cleaned path).
  void Add(const QString& path);
  void Remove(const QString& path);
  void Clear();

 private:
  Settings& settings_;
};

}  // namespace app
