#pragma once

#include <QObject>
#include <QString>

#include <string>

#include "playback/playback_state.h"

class QTimer;

namespace app {

// The one playback clock. The transport reports every change to it; while a
// song plays, its timer (tmr1) asks the transport for a reading at each tick.
// The window's followers connect to Reported and never read the position on
// a timer of their own.
class PlaybackClock : public QObject, public playback::PlaybackListener {
  Q_OBJECT

 public:
  explicit PlaybackClock(QObject* parent = nullptr);

  // Runs exactly while a song plays; connect its timeout to Transport::Tick.
  QTimer* Timer() const { return timer_; }
  // The state reported last.
  const playback::PlaybackState& Last() const { return last_; }

 signals:
  void Reported(const playback::PlaybackState& state, playback::PlaybackEvent event);
  // A song was opened (its path), or none is open any more (empty).
  void SongSwitched(const QString& path);

 private:
  void SongChanged(const std::string& path) override;
  void PlaybackChanged(const playback::PlaybackState& state, playback::PlaybackEvent event) override;

  QTimer* timer_;
  playback::PlaybackState last_;
};

}  // namespace app
