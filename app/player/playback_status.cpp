/*
 * Keeps playback notes in the status bar and shows each only while it has something to say. The
 * labels are made hidden by AddNote; the Show methods then change their text, their visibility or
 * both, and only the stall warning remembers its last state.
 */
#include "app/player/playback_status.h"

#include <QLabel>
#include <QStatusBar>

#include "app/language/retranslation.h"

namespace app {
namespace {

QLabel* AddNote(QStatusBar& bar, const char* name) {
  auto* label = new QLabel(&bar);
  label->setObjectName(QString::fromLatin1(name));
  label->hide();
  bar.addPermanentWidget(label);
  return label;
}

}  // namespace

// Members are initialised in the order the class declares them, which is also the order the labels
// join the bar. Reordering the fields would reorder the notes.
PlaybackStatus::PlaybackStatus(QStatusBar& bar)
    : lag_(AddNote(bar, "LagNote")),
      speed_(AddNote(bar, "SpeedNote")),
      warning_(AddNote(bar, "PlaybackWarning")),
      no_sound_(AddNote(bar, "NoSoundNote")) {
  // This text never varies, so it is set once and ShowAudioOutputMissing only switches the label.
  Translate(no_sound_, "text", "PlaybackStatus", QT_TRANSLATE_NOOP("PlaybackStatus", "没有可用的音频输出，听不到声音"));
}

void PlaybackStatus::ShowSpeed(double speed) {
  // Three significant digits: 0.25, 0.5, 1.1, 2.
  TranslateWithArguments(speed_, "text", "PlaybackStatus", QT_TRANSLATE_NOOP("PlaybackStatus", "速度 %1×"),
                         {QString::number(speed, 'g', 3)});
  speed_->setVisible(speed != 1.0);
}

void PlaybackStatus::ShowLag(std::int64_t lag_ms) {
  TranslateWithArguments(lag_, "text", "PlaybackStatus", QT_TRANSLATE_NOOP("PlaybackStatus", "延迟补偿 %1 ms"),
                         {QString::number(lag_ms)});
  // A negative lag is shown too, with its sign.
  lag_->setVisible(lag_ms != 0);
}

void PlaybackStatus::ShowStalled(bool stalled) {
  // A repeated report changes nothing and ends here. The flag starts false, which matches the
  // label being hidden at first.
  if (stalled == stalled_) return;
  stalled_ = stalled;
  Translate(warning_, "text", "PlaybackStatus",
            QT_TRANSLATE_NOOP("PlaybackStatus", "播放位置 2 秒没有前进：歌曲文件可能不完整或已损坏。"));
  warning_->setVisible(stalled);
}

void PlaybackStatus::ShowAudioOutputMissing(bool missing) { no_sound_->setVisible(missing); }

}  // namespace app
