#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "playback/playback_error.h"

namespace playback {

// One song at a time through GStreamer's playbin. Bus messages are handled on
// the default GLib main context, which Qt's event loop runs on Linux; without a
// Qt loop, iterate it (g_main_context_iteration) to receive end of stream.
// Errors are PlaybackError, kSongFailed naming the file where one is open.
class MediaPlayer {
 public:
  // audio_sink: a gst-launch description such as "fakesink sync=true"; empty
  // for the desktop's default sink.
  explicit MediaPlayer(const std::string& audio_sink = {});
  ~MediaPlayer();
  MediaPlayer(const MediaPlayer&) = delete;
  MediaPlayer& operator=(const MediaPlayer&) = delete;

  // The open song's path; empty when none is open.
  const std::string& FileName() const;
  bool IsOpen() const;

  // Closes any open song, then opens path and waits until it is ready to play,
  // paused at 0. On failure nothing is open, FileName() is empty, and it throws.
  void Open(const std::string& path);
  void Close();

  // Play, Pause and Stop throw PlaybackError when nothing is open.
  // From the current position; at the end it rewinds first.
  void Play();
  // Playing -> paused, paused -> playing.
  void Pause();
  // Stops and rewinds: paused at position 0, ready to play again.
  void Stop();
  bool IsPlaying() const;

  // 0 when nothing is open.
  std::int64_t PositionMs() const;
  // Accurate seek, clamped to 0..length; returns when it has landed. No-op when
  // nothing is open.
  void SeekMs(std::int64_t position_ms);
  // Song length in ms; 0 when nothing is open or it is not known yet.
  std::int64_t LengthMs() const;
  // The open song plays into no sound device: no audio output could be opened
  // (see playback::AudioOutputMissing), so it plays silently on its clock.
  // False when nothing is open.
  bool AudioOutputMissing() const;

  // Playback rate (1.0 normal, 0.5 half speed), pitch kept. It takes effect at
  // once on an open song and holds for every later seek, Stop, Play and Open.
  // Positions and lengths stay in song time at any rate.
  void SetRate(double rate);
  double Rate() const;

  // Called on the main context when the song has played to its end. What the
  // handler throws, and any streaming error, is raised by the next Play or
  // SeekMs.
  void SetEndOfStreamHandler(std::function<void()> handler);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace playback
