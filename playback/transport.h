#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "playback/playback_error.h"
#include "playback/transport_view.h"

namespace playback {

class MediaPlayer;

// The transport commands and the clock tick. The player is created on the first
// Load music, so start-up does not pay for GStreamer.
class Transport {
 public:
  // audio_sink as for MediaPlayer.
  explicit Transport(TransportView& view, std::string audio_sink = {});
  ~Transport();
  Transport(const Transport&) = delete;
  Transport& operator=(const Transport&) = delete;

  // 1 while the program plays and its clock runs, else 0.
  int PlayState() const;
  // A song is open: the gate for Add tag, Delete tag, Play/Pause, Stop, preview.
  bool MusicChosen() const;

  // Opens and plays path; on failure no music is chosen and it throws.
  void LoadMusic(const std::string& path);
  void PlayPause();
  void Stop();
  void Forward3s();
  void Back3s();
  // The once-a-second tick of tmr1.
  void ClockTick();

  // Restarts the song from 0 in the playing state (sync preview); nothing
  // without music.
  void RestartFromStart();
  // Clock text of the player's position now, also written to the view's clock
  // text; the last shown clock text when no music is open.
  std::string ClockTextNow();
  // The player's position now; 0 when no music is open.
  std::int64_t PositionMs() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace playback
