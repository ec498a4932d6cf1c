#include "app/files/file_kinds.h"

#include <QFileInfo>

namespace app {

const QStringList& LyricExtensions() {
  // KRC is always encrypted: opening one says so, rather than naming it an unknown kind.
  static const QStringList extensions = {QStringLiteral("txt"),  QStringLiteral("lrc"), QStringLiteral("srt"),
                                         QStringLiteral("ass"),  QStringLiteral("ttml"), QStringLiteral("yrc"),
                                         QStringLiteral("qrc"),  QStringLiteral("lys"), QStringLiteral("krc")};
  return extensions;
}

// What Debian's GStreamer plays with the plugin packages Tarvelo depends on:
// base and good (MP3, WAV, FLAC, Ogg, MP4, WavPack), bad (AIFF, MIDI, AAC by
// faad) and libav (WMA, ALAC, Monkey's Audio).
const QStringList& MusicExtensions() {
  static const QStringList extensions = {
      QStringLiteral("mp3"),  QStringLiteral("wav"),  QStringLiteral("wma"),  QStringLiteral("mid"),
      QStringLiteral("asf"),  QStringLiteral("midi"), QStringLiteral("ogg"),  QStringLiteral("oga"),
      QStringLiteral("opus"), QStringLiteral("flac"), QStringLiteral("m4a"),  QStringLiteral("mp4"),
      QStringLiteral("aac"),  QStringLiteral("aif"),  QStringLiteral("aiff"), QStringLiteral("ape"),
      QStringLiteral("wv")};
  return extensions;
}

std::optional<FileKind> KindOfFile(const QString& path) {
  const QString extension = QFileInfo(path).suffix().toLower();
  if (LyricExtensions().contains(extension)) return FileKind::kLyrics;
  if (MusicExtensions().contains(extension)) return FileKind::kMusic;
  return std::nullopt;
}

FilesToOpen SortForOpening(const QStringList& paths) {
  FilesToOpen sorted;
  std::optional<QString> last_song;
  for (const QString& path : paths) {
    const std::optional<FileKind> kind = KindOfFile(path);
    if (kind == FileKind::kLyrics) {
      sorted.files.push_back({path, *kind});
    } else if (kind == FileKind::kMusic) {
      if (last_song) ++sorted.songs_passed_over;
      last_song = path;
    } else {
      sorted.unknown << path;
    }
  }
  if (last_song) sorted.files.push_back({*last_song, FileKind::kMusic});
  return sorted;
}

QString FilterPatterns(FileKind kind) {
  const QStringList& extensions = kind == FileKind::kLyrics ? LyricExtensions() : MusicExtensions();
  QStringList patterns;
  for (const QString& extension : extensions) patterns << QStringLiteral("*.") + extension;
  return patterns.join(QLatin1Char(' '));
}

}  // namespace app
