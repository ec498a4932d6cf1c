#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace app {

// What Tarvelo does with a file, told by its extension.
enum class FileKind { kLyrics, kMusic };

struct FileToOpen {
  QString path;
  FileKind kind;

  bool operator==(const FileToOpen&) const = default;
};

// Extensions without the dot, lower case.
const QStringList& LyricExtensions();
const QStringList& MusicExtensions();

// By extension, in any letter case; nullopt for any other file.
std::optional<FileKind> KindOfFile(const QString& path);

// Files given together (on the command line, dropped on the window).
struct FilesToOpen {
  // Lyrics before music, each kind in the order given: loading the song after
  // its lyrics leaves the title field as the menus would. Of the songs, only
  // the last: each would replace the one before, and 500 of them would hold
  // the window for many seconds.
  std::vector<FileToOpen> files;
  // Songs given before the last one, left unopened.
  int songs_passed_over = 0;
  // Of a kind Tarvelo does not open.
  QStringList unknown;
};
FilesToOpen SortForOpening(const QStringList& paths);

// "*.txt *.lrc": the patterns for a file dialog's filter.
QString FilterPatterns(FileKind kind);

}  // namespace app
