#include "app/player/playback_clock.h"

#include <QTimer>

#include "app/base/qt_compat.h"

namespace app {
namespace {

// Thirty readings a second: the karaoke fill and the playhead move smoothly,
// and the status times turn with the seek bar's clock.
constexpr int kTickMs = 33;

}  // namespace

PlaybackClock::PlaybackClock(QObject* parent) : QObject(parent), timer_(new QTimer(this)) {
  timer_->setObjectName("tmr1");
  timer_->setInterval(kTickMs);
}

void PlaybackClock::SongChanged(const std::string& path) { emit SongSwitched(ToQt(path)); }

void PlaybackClock::PlaybackChanged(const playback::PlaybackState& state, playback::PlaybackEvent event) {
  last_ = state;
  const bool playing = state.mode == playback::PlayMode::kPlaying;
  if (playing && !timer_->isActive()) timer_->start();
  if (!playing) timer_->stop();
  emit Reported(state, event);
}

}  // namespace app
