// The window's side of lyrics and header fields in the song's own tags.

#include <QPlainTextEdit>

#include <optional>
#include <string>

#include "app/Unit1.h"
#include "app/base/qt_compat.h"
#include "app/sheet/sheet_text.h"
#include "app/sheet/unsaved_changes.h"
#include "app/song_tags/song_tag_commands.h"

void TForm1::CreateSongTags() {
  app::SongTagCommands::Sheet sheet{
      [this] { return app::IsSheetEmpty(*RichEdit1); },
      [this] { return Header(); },
      [this] { return stand_ins_.Restore(app::SheetLinesOf(*RichEdit1)); },
      [this](const lyrics::LoadedLyrics& loaded) { LoadSongLyrics(loaded); },
      [this] { return MayReplaceSheet(); }};
  song_tags_ = new app::SongTagCommands(app::SongHeaderFields(*Edit1, *Edit2, *Edit3, *unsaved_), std::move(sheet),
                                        *prompts_, settings_, *StatusBar1, this);
}

// The lyrics are the song's: saving asks where, and nothing is unsaved yet.
void TForm1::LoadSongLyrics(const lyrics::LoadedLyrics& loaded) {
  // The song's own tags filled the header a moment ago: an empty [ti:] or
  // [ar:] in its lyrics (LRC writers put all four) does not wipe them.
  lyrics::LoadedLyrics kept = loaded;
  for (std::optional<std::string>* value : {&kept.artist, &kept.title, &kept.album, &kept.editor}) {
    if (*value && (*value)->empty()) value->reset();
  }
  ShowLyrics(kept);
  unsaved_->MarkSaved();
  sheet_file_.Forget();
  ShowCaption();
}

void TForm1::ReadEmbeddedLyricsClick() { song_tags_->ReadEmbeddedLyrics(app::ToQt(song_path_)); }

void TForm1::EmbedLyricsClick() { song_tags_->EmbedLyrics(app::ToQt(song_path_)); }
