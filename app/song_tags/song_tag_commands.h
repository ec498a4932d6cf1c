#pragma once

#include <QObject>
#include <QString>

#include <functional>

#include "app/song_tags/song_header_fields.h"
#include "lyrics/lrc_file.h"

class QStatusBar;
class QWidget;

namespace app {

class Prompts;
class Settings;

// Lyrics and header fields in the song's own tags, for the window: what a
// song brings when it loads, 从歌曲读取歌词 and 写入歌曲标签…. Failures throw
// for the window's one error guard.
class SongTagCommands : public QObject {
  Q_OBJECT

 public:
  // What the commands need of the window's sheet.
  struct Sheet {
    std::function<bool()> empty;
    std::function<lyrics::LrcHeader()> header;
    // The lines as a save writes them.
    std::function<lyrics::SheetLines()> lines;
    // Shows lyrics that come from no lyric file, counted as saved.
    std::function<void(const lyrics::LoadedLyrics&)> load;
    // The question before the sheet is replaced; false: keep it.
    std::function<bool()> may_replace;
  };

  SongTagCommands(SongHeaderFields fields, Sheet sheet, Prompts& prompts, Settings& settings,
                  QStatusBar& status_bar, QWidget* parent);

  // A song just opened: its tags fill the header fields and, when the sheet
  // is empty, its lyrics the sheet. A song whose tags cannot be read keeps
  // playing; the status bar says why.
  void SongOpened(const QString& song_path);
  // 从歌曲读取歌词; song_path empty when no song is open.
  void ReadEmbeddedLyrics(const QString& song_path);
  // 写入歌曲标签…; song_path empty when no song is open.
  void EmbedLyrics(const QString& song_path);

 private:
  void LoadSongLyrics(const QString& song_path, const tags::EmbeddedLyrics& embedded);
  // The header fields to write: the sheet's where the song has none, and
  // where it has different ones only if the user agrees; nullopt: cancelled.
  std::optional<tags::SongFields> FieldsToWrite(const tags::SongFields& song);

  SongHeaderFields fields_;
  Sheet sheet_;
  Prompts& prompts_;
  Settings& settings_;
  QStatusBar& status_bar_;
  QWidget* parent_;
};

}  // namespace app
