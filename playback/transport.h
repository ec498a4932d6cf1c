#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "playback/playback_error.h"
#include "playback/playback_state.h"

namespace playback {

class MediaPlayer;

// The transport commands and the playback clock's readings. Every change is
// reported to the listener with the state after it. The player is created on
// the first Load music; construction starts GStreamer in the background (see
// StartGstInBackground), so neither start-up nor the first song waits for it.
class Transport {
 public:
  // audio_sink as for MediaPlayer.
  explicit Transport(PlaybackListener& listener, std::string audio_sink = {});
  ~Transport();
  Transport(const Transport&) = delete;
  Transport& operator=(const Transport&) = delete;

  // The state now, the position read from the player.
  PlaybackState State() const;
  bool IsPlaying() const;
  // A song is open: the gate for Add tag, Delete tag, Play/Pause, Stop, preview.
  bool MusicChosen() const;

  // Opens and plays path; on failure no music is chosen and it throws.
  void LoadMusic(const std::string& path);
  void PlayPause();
  void Stop();
  void Forward3s();
  void Back3s();
  // Seeks to position_ms, clamped to the song, keeping play or pause.
  // Nothing without music.
  void SeekMs(std::int64_t position_ms);
  // Seeks as SeekMs, then plays.
  void PlayFromMs(std::int64_t position_ms);

  // Playback speed with the pitch kept, 0.25x to 2.0x (see PlaybackSpeed). It
  // holds across seeks, Stop, the loop at the end and other songs, and may be
  // set before any song is loaded.
  void SetSpeed(double factor);
  double Speed() const;
  void SpeedUp();
  void SpeedDown();
  void NormalSpeed();
  // One reading of the playback clock, reported as kTicked; the app's clock
  // calls it while a song plays. It also notices a song whose position stands
  // still while it plays (PlaybackState::stalled).
  void Tick();

  // Restarts the song from 0 in the playing state (sync preview); nothing
  // without music.
  void RestartFromStart();
  // The player's position now, in song time; 0 when no music is open.
  std::int64_t PositionMs() const;
  // The song's length; 0 when no music is open or it is not known yet.
  std::int64_t LengthMs() const;
  // The sink description songs play through, for other sounds that must
  // take the same way (the lag calibration's clicks).
  const std::string& AudioSink() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace playback
