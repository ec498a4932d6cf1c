// The window's side of the player: loading a song, the transport and its speed.

#include "app/Unit1.h"

#include <optional>

#include "app/base/qt_compat.h"
#include "app/song_tags/song_tag_commands.h"
#include "app/waveform/waveform_controller.h"

void TForm1::MP31Click() {
  const std::optional<QString> file = prompts_->OpenFileName(
      tr("载入音乐"), tr("所支持音乐类型 (%1)").arg(app::FilterPatterns(app::FileKind::kMusic)));
  // Cancelling gives nullopt and leaves the current song loaded.
  if (file) OpenMusic(*file);
}

void TForm1::N20Click() { transport_.PlayPause(); }
void TForm1::N21Click() { transport_.Stop(); }
void TForm1::N10001Click() { transport_.Forward3s(); }
void TForm1::N10002Click() { transport_.Back3s(); }
void TForm1::SpeedDownClick() { transport_.SpeedDown(); }
void TForm1::SpeedUpClick() { transport_.SpeedUp(); }
void TForm1::NormalSpeedClick() { transport_.NormalSpeed(); }
void TForm1::tmr1Timer() { transport_.Tick(); }

// The old song is forgotten before the new one loads. If LoadMusic throws, song_path_ stays empty,
// so it never names a song that is no longer there, and the file does not reach the recent files
// or the song tags.
void TForm1::OpenMusic(const QString& path) {
  waveform_->ForgetSong();
  song_path_.clear();
  transport_.LoadMusic(app::FromQt(path));
  song_path_ = app::FromQt(path);
  waveform_->SongLoaded(app::FromQt(path));
  recent_files_.Add(path);
  song_tags_->SongOpened(path);
}
