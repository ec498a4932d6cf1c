/*
 * Turns transport commands into calls on one lazily made player and tells the listener the state
 * that results. A command first moves the player, then goes through EnterMode, SeekTo or
 * ApplySpeed, which update the shared mode or speed, restart the stall watch and report; that
 * order lets the report read the position after the command. Ticks take another path: they feed
 * the position to the stall watch and report without changing the mode. A song that ends while
 * playing is rewound without a report.
 */
#include "playback/transport.h"

#include <utility>

#include "playback/gst_runtime.h"
#include "playback/media_player.h"
#include "playback/playback_speed.h"
#include "playback/stall_watch.h"

namespace playback {
namespace {

constexpr std::int64_t kJumpMs = 3000;

}  // namespace

struct Transport::Impl {
  Impl(PlaybackListener& listener, std::string audio_sink)
      : listener(listener), audio_sink(std::move(audio_sink)) {}

  bool SongOpen() const { return player && player->IsOpen(); }
  MediaPlayer& Player();
  PlaybackState StateAt(std::int64_t position_ms) const;
  void Report(PlaybackEvent event);
  void OpenAndPlay(const std::string& path);
  void ForgetSong();
  void EnterMode(PlayMode new_mode);
  void SeekTo(std::int64_t position_ms);
  void ApplySpeed(PlaybackSpeed new_speed);
  void WatchForStall(std::int64_t position_ms);
  void EndOfStream();

  // Held by reference, so the listener must outlive the Transport.
  PlaybackListener& listener;
  std::string audio_sink;
  // Made on the first Load music; GStreamer starts in the background meanwhile.
  std::unique_ptr<MediaPlayer> player;
  PlayMode mode = PlayMode::kNoSong;
  PlaybackSpeed speed;
  StallWatch stall_watch;
  // The last verdict of the stall watch. It survives pause, seek and speed changes until a new
  // verdict, a load or a failed load replaces it.
  bool stalled = false;
};

// A speed chosen before the first song waits in speed and reaches the player here. The handler
// captures this, which stays valid because Impl lives on the heap and owns the player.
MediaPlayer& Transport::Impl::Player() {
  if (!player) {
    player = std::make_unique<MediaPlayer>(audio_sink);
    player->SetRate(speed.Factor());
    player->SetEndOfStreamHandler([this] { EndOfStream(); });
  }
  return *player;
}

// The caller passes the position in, so one reading can serve both the state and other work, as in
// Tick. Without an open song the length is 0 and no output counts as missing.
PlaybackState Transport::Impl::StateAt(std::int64_t position_ms) const {
  return {mode, position_ms, SongOpen() ? player->LengthMs() : 0, speed.Factor(), stalled,
          SongOpen() && player->AudioOutputMissing()};
}

void Transport::Impl::Report(PlaybackEvent event) {
  listener.PlaybackChanged(StateAt(SongOpen() ? player->PositionMs() : 0), event);
}

// Player() stands inside the try so that a failure to create the player is handled like a failure
// to open the file; ForgetSong therefore allows for a null player.
void Transport::Impl::OpenAndPlay(const std::string& path) {
  try {
    MediaPlayer& song = Player();
    song.Open(path);
    song.Play();
  } catch (...) {
    ForgetSong();
    throw;
  }
}

// A failed load leaves no song chosen, so no command acts on a song that is
// not there.
void Transport::Impl::ForgetSong() {
  if (player) player->Close();
  stall_watch.Restart();
  stalled = false;
  // Set before the report, so the listener already sees kNoSong when SongChanged arrives with an
  // empty path.
  mode = PlayMode::kNoSong;
  Report(PlaybackEvent::kChanged);
  listener.SongChanged("");
}

void Transport::Impl::EnterMode(PlayMode new_mode) {
  mode = new_mode;
  stall_watch.Restart();
  Report(PlaybackEvent::kChanged);
}

// Seeking keeps the player's play/pause state and clamps to the song, so a
// paused song stays paused at its new place while the clock follows it.
void Transport::Impl::SeekTo(std::int64_t position_ms) {
  if (!SongOpen()) return;
  player->SeekMs(position_ms);
  stall_watch.Restart();
  Report(PlaybackEvent::kSeeked);
}

// The player takes the rate first: should that throw, speed still holds the old factor. The watch
// restarts because readings at two speeds must not share a window.
void Transport::Impl::ApplySpeed(PlaybackSpeed new_speed) {
  if (player) player->SetRate(new_speed.Factor());
  speed = new_speed;
  stall_watch.Restart();
  Report(PlaybackEvent::kChanged);
}

void Transport::Impl::WatchForStall(std::int64_t position_ms) {
  // Time spent paused or stopped must not count towards a window, or a resumed song could be
  // judged stalled at its first readings.
  if (mode != PlayMode::kPlaying) return stall_watch.Restart();
  switch (stall_watch.Observe(position_ms, StallWatch::Clock::now())) {
    case StallWatch::Verdict::kStalled: stalled = true; return;
    case StallWatch::Verdict::kPlaying: stalled = false; return;
    // Between verdicts stalled keeps its value, so the listener does not see it flicker with every
    // window.
    case StallWatch::Verdict::kWatching: return;
  }
}

// The song repeats for as long as it plays.
void Transport::Impl::EndOfStream() {
  // An end that arrives after a pause or stop must not set the song going again. The rewind calls
  // the player directly rather than SeekTo, so the stall window runs on across the loop and no
  // kSeeked is reported.
  if (mode != PlayMode::kPlaying) return;
  player->SeekMs(0);
  player->Play();
}

Transport::Transport(PlaybackListener& listener, std::string audio_sink)
    : impl_(std::make_unique<Impl>(listener, std::move(audio_sink))) {
  StartGstInBackground();
}

// Defined here, where Impl and MediaPlayer are complete types, as the unique_ptr members need for
// deletion.
Transport::~Transport() = default;

PlaybackState Transport::State() const { return impl_->StateAt(PositionMs()); }

bool Transport::IsPlaying() const { return impl_->mode == PlayMode::kPlaying; }

bool Transport::MusicChosen() const { return impl_->SongOpen(); }

void Transport::LoadMusic(const std::string& path) {
  impl_->stalled = false;
  // If this throws, ForgetSong has already reported kNoSong and the lines below are skipped, so
  // the listener never hears of the failed path.
  impl_->OpenAndPlay(path);
  impl_->EnterMode(PlayMode::kPlaying);
  impl_->listener.SongChanged(path);
}

void Transport::PlayPause() {
  if (!MusicChosen()) return;
  // Every mode but playing leads to play, so the same command resumes a paused song and starts a
  // stopped one.
  if (IsPlaying()) {
    impl_->player->Pause();
    impl_->EnterMode(PlayMode::kPaused);
  } else {
    impl_->player->Play();
    impl_->EnterMode(PlayMode::kPlaying);
  }
}

void Transport::Stop() {
  if (!MusicChosen()) return;
  impl_->player->Stop();
  impl_->EnterMode(PlayMode::kStopped);
}

void Transport::Forward3s() {
  if (MusicChosen()) impl_->SeekTo(impl_->player->PositionMs() + kJumpMs);
}

void Transport::Back3s() {
  // Near the start this asks for a negative place, -2000 from 1000 ms, and relies on the player's
  // seek to clamp it.
  if (MusicChosen()) impl_->SeekTo(impl_->player->PositionMs() - kJumpMs);
}

void Transport::SeekMs(std::int64_t position_ms) { impl_->SeekTo(position_ms); }

void Transport::PlayFromMs(std::int64_t position_ms) {
  if (!MusicChosen()) return;
  // SeekTo reports kSeeked while the old mode still stands; EnterMode then reports kChanged with
  // kPlaying, so the listener hears two events.
  impl_->SeekTo(position_ms);
  impl_->player->Play();
  impl_->EnterMode(PlayMode::kPlaying);
}

void Transport::SetSpeed(double factor) { impl_->ApplySpeed(PlaybackSpeed::FromFactor(factor)); }

double Transport::Speed() const { return impl_->speed.Factor(); }

void Transport::SpeedUp() { impl_->ApplySpeed(impl_->speed.Faster()); }

void Transport::SpeedDown() { impl_->ApplySpeed(impl_->speed.Slower()); }

void Transport::NormalSpeed() { impl_->ApplySpeed(PlaybackSpeed()); }

void Transport::Tick() {
  if (!MusicChosen()) return;
  const std::int64_t position_ms = impl_->player->PositionMs();
  // Judged before the report, so the tick that completes a window already carries its verdict.
  impl_->WatchForStall(position_ms);
  impl_->listener.PlaybackChanged(impl_->StateAt(position_ms), PlaybackEvent::kTicked);
}

void Transport::RestartFromStart() {
  if (!MusicChosen()) return;
  // Seeks the player directly, so unlike PlayFromMs this gives a single kChanged report and no
  // kSeeked.
  impl_->player->SeekMs(0);
  impl_->player->Play();
  impl_->EnterMode(PlayMode::kPlaying);
}

std::int64_t Transport::PositionMs() const {
  return MusicChosen() ? impl_->player->PositionMs() : 0;
}

const std::string& Transport::AudioSink() const { return impl_->audio_sink; }

std::int64_t Transport::LengthMs() const { return MusicChosen() ? impl_->player->LengthMs() : 0; }

}  // namespace playback
