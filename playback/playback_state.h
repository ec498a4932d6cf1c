#pragma once

#include <cstdint>
#include <string>

namespace playback {

enum class PlayMode {
  kNoSong,   // nothing loaded, or the last load failed
  kStopped,  // rewound to the start by Stop
  kPaused,
  kPlaying,
};

// Where the player is, as the transport reports it.
struct PlaybackState {
  PlayMode mode = PlayMode::kNoSong;
  std::int64_t position_ms = 0;  // song time
  std::int64_t length_ms = 0;    // 0 while not known
  double rate = 1.0;             // the speed factor, 1.0 normal
  // The position has stood still while playing: the song file may be damaged.
  bool stalled = false;
  // The song plays into no sound device: no audio output could be opened (see
  // MediaPlayer::AudioOutputMissing), so nothing can be heard.
  bool no_audio_output = false;

  bool operator==(const PlaybackState&) const = default;
};

// What made the transport report.
enum class PlaybackEvent {
  kTicked,   // the clock read the position while playing
  kSeeked,   // a jump or seek landed
  kChanged,  // play, pause, stop, a song loaded or lost, another speed
};

// Follows the transport. The app implements it; it must not call back into
// the transport's commands from these calls.
class PlaybackListener {
 public:
  virtual ~PlaybackListener() = default;

  // A song was opened (its path), or none is open any more (empty).
  virtual void SongChanged(const std::string& path) = 0;
  virtual void PlaybackChanged(const PlaybackState& state, PlaybackEvent event) = 0;
};

}  // namespace playback
