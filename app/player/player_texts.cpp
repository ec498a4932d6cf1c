/*
 * Puts the player's state into words and images on the window. Show sorts the reports: a kChanged
 * event sets the play button, while others may pass to ShowTimes, which rewrites a panel only when
 * its text differs. ShowSong fills the third panel on its own.
 */
#include "app/player/player_texts.h"

#include <QAction>
#include <QLabel>
#include <QToolButton>

#include "app/base/qt_compat.h"
#include "lyrics/clock_text.h"
#include "app/base/window_icons.h"
#include "app/language/retranslation.h"

namespace app {
namespace {

// Must stay equal to the context written out in each QT_TRANSLATE_NOOP below, or the texts would
// be looked up where no translation was collected.
constexpr char kContext[] = "app::PlayerTexts";

}  // namespace

void PlayerTexts::Show(const playback::PlaybackState& state, playback::PlaybackEvent event) {
  const bool playing = state.mode == playback::PlayMode::kPlaying;
  if (event == playback::PlaybackEvent::kChanged) {
    Translate(controls_.play_pause, "text", kContext,
              playing ? QT_TRANSLATE_NOOP("app::PlayerTexts", "暂停&G") : QT_TRANSLATE_NOOP("app::PlayerTexts", "播放&P"));
    controls_.play_pause_image->setIcon(IconFor(playing ? WindowIcon::kPause : WindowIcon::kPlay));
    // A change of state never touches the times, even when its position is not 0.
    return;
  }
  // A seek to 0 still shows its time, while any other reading at 0 is skipped.
  if (event == playback::PlaybackEvent::kSeeked || state.position_ms != 0) ShowTimes(state);
}

void PlayerTexts::ShowTimes(const playback::PlaybackState& state) {
  const QString length = ToQt(lyrics::MinutesSecondsText(state.length_ms));
  const QString position = ToQt(lyrics::MinutesSecondsText(state.position_ms));
  // The remembered texts start empty, so the first real time is written. After that, readings
  // within the same second compare equal and leave the label alone.
  if (length != shown_length_) {
    shown_length_ = length;
    TranslateWithArguments(controls_.status_panels[0], "text", kContext,
                           QT_TRANSLATE_NOOP("app::PlayerTexts", "歌曲总长度:%1"), {length});
  }
  if (position != shown_position_) {
    shown_position_ = position;
    TranslateWithArguments(controls_.status_panels[1], "text", kContext,
                           QT_TRANSLATE_NOOP("app::PlayerTexts", "当前播放长度:%1"), {position});
  }
}

void PlayerTexts::ShowSong(const QString& path) {
  if (path.isEmpty()) {
    Translate(controls_.status_panels[2], "text", kContext, QT_TRANSLATE_NOOP("app::PlayerTexts", "歌曲名:"));
    return;
  }
  TranslateWithArguments(controls_.status_panels[2], "text", kContext, QT_TRANSLATE_NOOP("app::PlayerTexts", "歌曲名:  %1"),
                         {path});
}

}  // namespace app
