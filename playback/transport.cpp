#include "playback/transport.h"

#include <filesystem>
#include <utility>

#include "lyrics/clock_text.h"
#include "playback/media_player.h"
#include "playback/playback_speed.h"
#include "playback/stall_watch.h"

namespace playback {
namespace {

constexpr char kPauseCaption[] = "暂停&G";
constexpr char kPlayCaption[] = "播放&P";
constexpr char kSongPathLabel[] = "歌曲名:";
constexpr std::int64_t kJumpMs = 3000;
constexpr char kStallWarning[] = "播放位置 2 秒没有前进：歌曲文件可能不完整或已损坏。";

}  // namespace

struct Transport::Impl {
  Impl(TransportView& view, std::string audio_sink)
      : view(view), audio_sink(std::move(audio_sink)) {}

  bool SongOpen() const { return player && player->IsOpen(); }
  MediaPlayer& Player();
  void OpenAndPlay(const std::string& path);
  void ShowSong(const std::string& path);
  void ForgetSong();
  void ShowPlaying();
  void ShowHalted();
  void ShowTimes(std::int64_t position_ms, std::int64_t length_ms);
  void SeekTo(std::int64_t position_ms);
  void ApplySpeed(PlaybackSpeed new_speed);
  void WatchForStall(std::int64_t position_ms);
  void ShowStalled(bool stalled);
  void ClearStall();
  void EndOfStream();

  TransportView& view;
  std::string audio_sink;
  // Made on the first Load music, so start-up does not pay for GStreamer.
  std::unique_ptr<MediaPlayer> player;
  int play_state = 0;
  PlaybackSpeed speed;
  StallWatch stall_watch;
  bool stall_shown = false;
};

MediaPlayer& Transport::Impl::Player() {
  if (!player) {
    player = std::make_unique<MediaPlayer>(audio_sink);
    player->SetRate(speed.Factor());
    player->SetEndOfStreamHandler([this] { EndOfStream(); });
  }
  return *player;
}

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

void Transport::Impl::ShowSong(const std::string& path) {
  const std::filesystem::path file_name = std::filesystem::path(path).filename();
  view.ShowSongPath(std::string(kSongPathLabel) + "  " + path);
  view.ShowSongName(file_name.string());
  view.SetTitleField(file_name.stem().string());
}

// A failed load leaves no song chosen, so no command acts on a song that is
// not there.
void Transport::Impl::ForgetSong() {
  if (player) player->Close();
  ShowHalted();
  ClearStall();
  view.ShowSongPath(kSongPathLabel);
  view.ShowSongName("");
}

void Transport::Impl::ShowPlaying() {
  play_state = 1;
  stall_watch.Restart();
  view.SetPlayCaption(kPauseCaption);
  view.SetClockRunning(true);
}

void Transport::Impl::ShowHalted() {
  play_state = 0;
  view.SetPlayCaption(kPlayCaption);
  view.SetClockRunning(false);
}

void Transport::Impl::ShowTimes(std::int64_t position_ms, std::int64_t length_ms) {
  view.ShowPositionStatus(lyrics::PositionStatusText(position_ms));
  view.ShowClockText(lyrics::ClockText(position_ms));
  view.ShowLengthStatus(lyrics::LengthStatusText(length_ms));
}

// Seeking keeps the player's play/pause state and clamps to the song, so a
// paused song stays paused at its new place while the clock text follows it.
void Transport::Impl::SeekTo(std::int64_t position_ms) {
  if (!SongOpen()) return;
  player->SeekMs(position_ms);
  stall_watch.Restart();
  ShowTimes(player->PositionMs(), player->LengthMs());
}

void Transport::Impl::ApplySpeed(PlaybackSpeed new_speed) {
  if (player) player->SetRate(new_speed.Factor());
  speed = new_speed;
  stall_watch.Restart();
  view.ShowSpeed(speed.Factor());
}

void Transport::Impl::WatchForStall(std::int64_t position_ms) {
  if (play_state != 1) return stall_watch.Restart();
  switch (stall_watch.Observe(position_ms, StallWatch::Clock::now())) {
    case StallWatch::Verdict::kStalled: return ShowStalled(true);
    case StallWatch::Verdict::kPlaying: return ShowStalled(false);
    case StallWatch::Verdict::kWatching: return;
  }
}

void Transport::Impl::ShowStalled(bool stalled) {
  if (stalled == stall_shown) return;
  stall_shown = stalled;
  view.ShowPlaybackWarning(stalled ? kStallWarning : "");
}

void Transport::Impl::ClearStall() {
  stall_watch.Restart();
  ShowStalled(false);
}

// The song repeats for as long as the clock runs.
void Transport::Impl::EndOfStream() {
  if (play_state != 1) return;
  player->SeekMs(0);
  player->Play();
}

Transport::Transport(TransportView& view, std::string audio_sink)
    : impl_(std::make_unique<Impl>(view, std::move(audio_sink))) {}

Transport::~Transport() = default;

int Transport::PlayState() const { return impl_->play_state; }

bool Transport::MusicChosen() const { return impl_->SongOpen(); }

void Transport::LoadMusic(const std::string& path) {
  impl_->ClearStall();
  impl_->OpenAndPlay(path);
  impl_->ShowPlaying();
  impl_->ShowSong(path);
}

void Transport::PlayPause() {
  if (!MusicChosen()) return;
  if (impl_->play_state == 1) {
    impl_->player->Pause();
    impl_->ShowHalted();
  } else {
    impl_->player->Play();
    impl_->ShowPlaying();
  }
}

void Transport::Stop() {
  if (!MusicChosen()) return;
  impl_->player->Stop();
  impl_->ShowHalted();
}

void Transport::Forward3s() {
  if (MusicChosen()) impl_->SeekTo(impl_->player->PositionMs() + kJumpMs);
}

void Transport::Back3s() {
  if (MusicChosen()) impl_->SeekTo(impl_->player->PositionMs() - kJumpMs);
}

void Transport::SeekMs(std::int64_t position_ms) { impl_->SeekTo(position_ms); }

void Transport::PlayFromMs(std::int64_t position_ms) {
  if (!MusicChosen()) return;
  impl_->SeekTo(position_ms);
  impl_->player->Play();
  impl_->ShowPlaying();
}

void Transport::SetSpeed(double factor) { impl_->ApplySpeed(PlaybackSpeed::FromFactor(factor)); }

double Transport::Speed() const { return impl_->speed.Factor(); }

void Transport::SpeedUp() { impl_->ApplySpeed(impl_->speed.Faster()); }

void Transport::SpeedDown() { impl_->ApplySpeed(impl_->speed.Slower()); }

void Transport::NormalSpeed() { impl_->ApplySpeed(PlaybackSpeed()); }

void Transport::ClockTick() {
  if (!MusicChosen()) return;
  const std::int64_t position_ms = impl_->player->PositionMs();
  impl_->WatchForStall(position_ms);
  if (position_ms == 0) return;
  impl_->ShowTimes(position_ms, impl_->player->LengthMs());
}

void Transport::RestartFromStart() {
  if (!MusicChosen()) return;
  impl_->player->SeekMs(0);
  impl_->player->Play();
  impl_->ShowPlaying();
}

std::int64_t Transport::PositionMs() const {
  return MusicChosen() ? impl_->player->PositionMs() : 0;
}

const std::string& Transport::AudioSink() const { return impl_->audio_sink; }

std::int64_t Transport::LengthMs() const { return MusicChosen() ? impl_->player->LengthMs() : 0; }

}  // namespace playback
