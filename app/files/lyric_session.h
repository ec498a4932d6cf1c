#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <string>
#include <string_view>

#include "app/drafts/draft_writer.h"
#include "app/files/sheet_file.h"
#include "lyrics/inline_tags.h"
#include "lyrics/lrc_file.h"
#include "lyrics/separator_stand_ins.h"
#include "lyrics/text_encoding.h"

class QLineEdit;
class QPlainTextEdit;
class QStatusBar;

namespace app {

class Prompts;
class RecentFiles;
class UnsavedChanges;
class WordMode;
struct LrcTarget;
struct RecoveredDraft;

// The window's four header fields.
struct HeaderFields {
  QLineEdit& artist;
  QLineEdit& title;
  QLineEdit& album;
  QLineEdit& editor;
};

// The sheet and the lyric file it belongs to: reading a lyric file of any
// format into the sheet, saving the sheet as LRC in every variant, the
// encoding and the separator stand-ins kept from one to the other, and the
// question asked before anything replaces unsaved lyrics.
class LyricSession : public QObject {
  Q_OBJECT

 public:
  // What the session works with in the window.
  struct Window {
    QPlainTextEdit& sheet;
    HeaderFields header;
    Prompts& prompts;
    RecentFiles& recent_files;
    UnsavedChanges& unsaved;
    WordMode& word_mode;
    QStatusBar& status_bar;
  };

  explicit LyricSession(Window window, QObject* parent = nullptr);

  // Empty for a sheet of no file.
  const QString& Path() const { return file_.Path(); }
  lyrics::LrcHeader Header() const;
  // The sheet's lines as they are saved: the stand-ins put back.
  lyrics::SheetLines Lines() const;
  DraftSnapshot Snapshot(std::string song_path) const;

  // Whether a route that replaces the sheet (New, Load lyrics, a recent,
  // dropped or given lyric file, closing) may go on: asks to save unsaved
  // lyrics first. Yes saves, No discards, Cancel keeps everything.
  bool MayReplace();
  // The routes themselves; each has asked already.
  void New();
  void OpenWithDialog();
  void Open(const QString& path);
  // Lyrics read from the song's tags: saving asks where, and nothing is unsaved yet.
  void ShowSongLyrics(const lyrics::LoadedLyrics& loaded);
  // A recovered draft: saved nowhere yet, so it counts as changed.
  void ShowRecovered(const RecoveredDraft& recovered);

  // Through the dialog, each confirming a save in a message box.
  void Save();
  void SaveInSyntax(lyrics::InlineSyntax syntax);
  void SaveWithoutInlineTags();
  // To the file the sheet came from, with no dialog when it is an LRC file.
  void SaveInPlace();

 signals:
  // The sheet belongs to another file now (or to none): the caption follows.
  void FileChanged();

 private:
  using LineRewrite = std::function<std::string(std::string_view)>;

  void Show(const lyrics::LoadedLyrics& loaded);
  void RevealSheet();
  // False when the user cancelled the dialog; a failed write throws.
  // rewrite: how each line is written; as it stands when empty.
  bool SaveThroughDialog(lyrics::SaveVariant variant, const LineRewrite& rewrite = {});
  // Writes the sheet to target, unless it changed on disk and the user keeps that.
  bool Write(const LrcTarget& target, lyrics::SaveVariant variant, const LineRewrite& rewrite = {});
  void KeepSavedEncoding(lyrics::TextEncoding encoding);
  void SwitchTo(const QString& path);

  Window window_;
  SheetFile file_;
  // The encoding the sheet was loaded in, and so is saved in.
  lyrics::TextEncoding encoding_ = lyrics::TextEncoding::kUtf8;
  // The stand-ins of the characters the editor cannot hold, for the sheet loaded last.
  lyrics::SeparatorStandIns stand_ins_;
  // Saving in GBK says once a run that many players read only UTF-8.
  bool gbk_note_shown_ = false;
};

}  // namespace app
