// The window's side of lyrics and header fields in the song's own tags.

#include "app/Unit1.h"
#include "app/base/qt_compat.h"
#include "app/sheet/sheet_text.h"
#include "app/files/lyric_session.h"
#include "app/sheet/unsaved_changes.h"
#include "app/song_tags/song_tag_commands.h"

// Call after CreateLyricSession, because unsaved_ is dereferenced here. The lambdas look up
// lyric_session_ each time they run, so they follow the session the form holds then.
void TForm1::CreateSongTags() {
  app::SongTagCommands::Sheet sheet{
      [this] { return app::IsSheetEmpty(*RichEdit1); },
      [this] { return lyric_session_->Header(); },
      [this] { return lyric_session_->Lines(); },
      [this](const lyrics::LoadedLyrics& loaded) { lyric_session_->ShowSongLyrics(loaded); },
      [this] { return lyric_session_->MayReplace(); }};
  song_tags_ = new app::SongTagCommands(app::SongHeaderFields(*Edit1, *Edit2, *Edit3, *unsaved_), std::move(sheet),
                                        *prompts_, settings_, *StatusBar1, this);
}

// song_path_ is empty after a load that threw, and is passed on as it is.
void TForm1::ReadEmbeddedLyricsClick() { song_tags_->ReadEmbeddedLyrics(app::ToQt(song_path_)); }

void TForm1::EmbedLyricsClick() { song_tags_->EmbedLyrics(app::ToQt(song_path_)); }
