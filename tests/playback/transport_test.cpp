#include "playback/transport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "playback/playback_error.h"
#include "playback/transport_view.h"
#include "tests/playback/main_context_wait.h"
#include "tests/playback/position_rate.h"
#include "tests/playback/song_files.h"

namespace playback {
namespace {

using fixtures::AudioFormat;
using fixtures::IterateMainContextFor;
using fixtures::IterateMainContextUntil;
using namespace std::chrono_literals;

// Remembers the last thing shown in each place, and whether anything was.
struct FakeView : TransportView {
  void SetPlayCaption(const std::string& text) override { Note(caption, text); }
  void SetClockRunning(bool running) override {
    clock_running = running;
    ++shown;
  }
  void ShowClockText(const std::string& text) override { Note(clock_text, text); }
  void ShowPositionStatus(const std::string& text) override { Note(position_status, text); }
  void ShowLengthStatus(const std::string& text) override { Note(length_status, text); }
  void ShowSongPath(const std::string& text) override { Note(song_path, text); }
  void ShowSongName(const std::string& text) override { Note(song_name, text); }
  void SetTitleField(const std::string& text) override { Note(title, text); }
  void ShowSpeed(double factor) override {
    speed = factor;
    ++shown;
  }
  void ShowPlaybackWarning(const std::string& text) override { Note(warning, text); }

  void Note(std::string& field, const std::string& text) {
    field = text;
    ++shown;
  }

  std::string caption = "播放", clock_text = "Label1", position_status, length_status, song_path,
              song_name, title, warning;
  double speed = 1.0;
  bool clock_running = false;
  int shown = 0;
};

constexpr int kSongMs = 7000;

class TransportTest : public ::testing::Test {
 protected:
  void ExpectPlaying() {
    EXPECT_EQ(transport_.PlayState(), 1);
    EXPECT_EQ(view_.caption, "暂停&G");
    EXPECT_TRUE(view_.clock_running);
    const std::int64_t now_ms = transport_.PositionMs();
    EXPECT_TRUE(IterateMainContextUntil([&] { return transport_.PositionMs() > now_ms + 50; }))
        << "the song does not play";
  }

  void ExpectHalted() {
    EXPECT_EQ(transport_.PlayState(), 0);
    EXPECT_EQ(view_.caption, "播放&P");
    EXPECT_FALSE(view_.clock_running);
    const std::int64_t now_ms = transport_.PositionMs();
    IterateMainContextFor(150ms);
    EXPECT_EQ(transport_.PositionMs(), now_ms) << "the song plays on";
  }

  void LoadStoppedAtStart() {
    transport_.LoadMusic(song_);
    transport_.Stop();
  }

  double MeasuredRate() {
    return fixtures::MeasuredRate([&] { return transport_.PositionMs(); }, 500ms);
  }

  const std::string song_ = fixtures::SongFile(AudioFormat::kWav, kSongMs).string();
  FakeView view_;
  Transport transport_{view_, "fakesink sync=true"};
};

TEST_F(TransportTest, WithNoSongTheCommandsDoNothing) {
  transport_.PlayPause();
  transport_.Stop();
  transport_.Forward3s();
  transport_.Back3s();
  transport_.ClockTick();
  transport_.RestartFromStart();
  transport_.SeekMs(1000);
  transport_.PlayFromMs(1000);
  EXPECT_EQ(view_.shown, 0);
  EXPECT_EQ(transport_.LengthMs(), 0);
  EXPECT_FALSE(transport_.MusicChosen());
  EXPECT_EQ(transport_.PlayState(), 0);
  EXPECT_EQ(transport_.PositionMs(), 0);
}

TEST_F(TransportTest, LoadMusicPlaysAndShowsTheSong) {
  transport_.LoadMusic(song_);
  EXPECT_TRUE(transport_.MusicChosen());
  ExpectPlaying();
  EXPECT_EQ(view_.song_path, "歌曲名:  " + song_);
  EXPECT_EQ(view_.song_name, "tone_7000ms.wav");
  EXPECT_EQ(view_.title, "tone_7000ms");
}

TEST_F(TransportTest, TheCaptionNamesOnlyTheCurrentSongAndTheTitleKeepsInnerDots) {
  const auto renamed = fixtures::ScratchDir() / "周杰伦 - 晴天.live.wav";
  const auto bare = fixtures::ScratchDir() / "晴天";
  std::filesystem::copy_file(song_, renamed, std::filesystem::copy_options::overwrite_existing);
  std::filesystem::copy_file(song_, bare, std::filesystem::copy_options::overwrite_existing);

  transport_.LoadMusic(renamed.string());
  EXPECT_EQ(view_.title, "周杰伦 - 晴天.live");
  transport_.LoadMusic(bare.string());
  EXPECT_EQ(view_.song_name, "晴天");
  EXPECT_EQ(view_.title, "晴天");
  ExpectPlaying();
}

// A failed load must not leave the program claiming a song: the gate closes.
TEST_F(TransportTest, AFailedLoadLeavesNoSongChosen) {
  transport_.LoadMusic(song_);
  const std::string missing = (fixtures::ScratchDir() / "gone.mp3").string();
  EXPECT_THROW(transport_.LoadMusic(missing), PlaybackError);
  EXPECT_FALSE(transport_.MusicChosen());
  ExpectHalted();
  EXPECT_EQ(view_.song_path, "歌曲名:");
  EXPECT_EQ(view_.song_name, "");

  transport_.PlayPause();
  EXPECT_EQ(transport_.PlayState(), 0);
  EXPECT_EQ(view_.caption, "播放&P");
  transport_.Forward3s();
  transport_.ClockTick();
  EXPECT_EQ(transport_.PositionMs(), 0);
}

TEST_F(TransportTest, PlayPauseToggles) {
  transport_.LoadMusic(song_);
  transport_.PlayPause();
  ExpectHalted();
  transport_.PlayPause();
  ExpectPlaying();
}

TEST_F(TransportTest, StopRewindsAndPlayStartsFromTheBeginning) {
  transport_.LoadMusic(song_);
  ASSERT_TRUE(IterateMainContextUntil([&] { return transport_.PositionMs() > 300; }));
  transport_.ClockTick();
  const FakeView before_stop = view_;
  transport_.Stop();
  EXPECT_EQ(transport_.PositionMs(), 0);
  ExpectHalted();

  transport_.ClockTick();  // position 0 leaves the texts as they were
  EXPECT_EQ(view_.clock_text, before_stop.clock_text);
  EXPECT_EQ(view_.position_status, before_stop.position_status);

  transport_.PlayPause();
  EXPECT_LT(transport_.PositionMs(), 200);
  ExpectPlaying();
}

TEST_F(TransportTest, ClockTickShowsPositionAndLength) {
  LoadStoppedAtStart();
  transport_.Forward3s();
  view_.clock_text = view_.position_status = view_.length_status = "";
  transport_.ClockTick();
  EXPECT_EQ(view_.clock_text, "00:03.00");
  EXPECT_EQ(view_.position_status, "当前播放长度:00:03");
  EXPECT_EQ(view_.length_status, "歌曲总长度:00:07");
}

// Paused stays paused at the new place, and the clock text follows the jump.
TEST_F(TransportTest, JumpsWhilePausedMoveTheClockAndStayPaused) {
  LoadStoppedAtStart();
  transport_.Forward3s();  // from position 0 too
  EXPECT_EQ(view_.clock_text, "00:03.00");
  EXPECT_EQ(view_.position_status, "当前播放长度:00:03");
  EXPECT_EQ(view_.length_status, "歌曲总长度:00:07");
  ExpectHalted();

  transport_.Forward3s();
  transport_.Forward3s();  // clamped to the end
  EXPECT_EQ(view_.clock_text, "00:07.00");
  transport_.Back3s();
  EXPECT_EQ(view_.clock_text, "00:04.00");
  transport_.Back3s();
  transport_.Back3s();  // clamped to the start
  EXPECT_EQ(view_.clock_text, "00:00.00");
  EXPECT_EQ(transport_.PositionMs(), 0);
  ExpectHalted();
}

TEST_F(TransportTest, JumpsWhilePlayingKeepPlaying) {
  transport_.LoadMusic(song_);
  transport_.Forward3s();
  EXPECT_GE(transport_.PositionMs(), 3000);
  ExpectPlaying();
  transport_.Back3s();
  EXPECT_LT(transport_.PositionMs(), 1000);
  ExpectPlaying();
}

TEST_F(TransportTest, ThePlayingSongLoopsAtItsEnd) {
  transport_.LoadMusic(song_);
  transport_.Forward3s();
  transport_.Forward3s();
  transport_.Forward3s();  // at the end
  EXPECT_TRUE(IterateMainContextUntil([&] { return transport_.PositionMs() < 1000; }));
  ExpectPlaying();
}

TEST_F(TransportTest, APausedSongStaysAtItsEndAndPlayStartsOver) {
  LoadStoppedAtStart();
  transport_.Forward3s();
  transport_.Forward3s();
  transport_.Forward3s();
  ExpectHalted();
  EXPECT_EQ(view_.clock_text, "00:07.00");

  transport_.PlayPause();
  EXPECT_LT(transport_.PositionMs(), 200);
  ExpectPlaying();
}

TEST_F(TransportTest, RestartFromStartPlaysFromZero) {
  LoadStoppedAtStart();
  transport_.Forward3s();
  transport_.RestartFromStart();
  EXPECT_LT(transport_.PositionMs(), 200);
  ExpectPlaying();
}

TEST_F(TransportTest, SeekMsKeepsPauseAndTheTextsFollow) {
  LoadStoppedAtStart();
  transport_.SeekMs(4321);
  EXPECT_EQ(view_.clock_text, "00:04.32");
  EXPECT_EQ(view_.position_status, "当前播放长度:00:04");
  EXPECT_EQ(transport_.LengthMs(), kSongMs);
  ExpectHalted();
  transport_.SeekMs(kSongMs + 1000);
  EXPECT_EQ(transport_.PositionMs(), kSongMs);

  transport_.PlayFromMs(2000);
  EXPECT_EQ(view_.clock_text, "00:02.00");
  ExpectPlaying();
  transport_.SeekMs(500);
  EXPECT_LT(transport_.PositionMs(), 1000);
  ExpectPlaying();
}

// The speed may be chosen before any song; it then holds for the song, for
// another song, after Stop, and through the loop at the end.
TEST_F(TransportTest, TheChosenSpeedHoldsThroughEverything) {
  transport_.SpeedDown();
  EXPECT_EQ(transport_.Speed(), 0.95);
  EXPECT_EQ(view_.speed, 0.95);
  transport_.SetSpeed(0.5);
  transport_.LoadMusic(song_);
  EXPECT_NEAR(MeasuredRate(), 0.5, 0.025);

  transport_.LoadMusic(fixtures::SongFile(AudioFormat::kMp3, kSongMs).string());
  transport_.SpeedUp();
  EXPECT_EQ(view_.speed, 0.55);
  EXPECT_NEAR(MeasuredRate(), 0.55, 0.03);

  transport_.SetSpeed(2.0);
  transport_.Stop();
  transport_.PlayPause();
  EXPECT_NEAR(MeasuredRate(), 2.0, 0.1);
  transport_.SeekMs(transport_.LengthMs() - 200);
  ASSERT_TRUE(IterateMainContextUntil([&] { return transport_.PositionMs() < 1000; }));
  EXPECT_NEAR(MeasuredRate(), 2.0, 0.1);

  transport_.NormalSpeed();
  EXPECT_EQ(view_.speed, 1.0);
  EXPECT_NEAR(MeasuredRate(), 1.0, 0.05);
}

// The first 5,000 bytes of a wma open and "play" for ever, the position never
// leaving its first fraction of a second; within a few seconds the status bar
// says so, until another song plays.
TEST_F(TransportTest, APositionStandingStillWhilePlayingIsReported) {
  const std::string whole = [] {
    std::ifstream in(fixtures::SongFile(AudioFormat::kWma, kSongMs), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }();
  const auto cut = fixtures::ScratchDir() / "cut_short.wma";
  std::ofstream(cut, std::ios::binary) << whole.substr(0, 5000);

  transport_.LoadMusic(cut.string());
  EXPECT_TRUE(IterateMainContextUntil(
      [&] {
        transport_.ClockTick();
        return !view_.warning.empty();
      },
      5000ms));
  EXPECT_LT(transport_.PositionMs(), 400);
  EXPECT_NE(view_.warning.find("2 秒"), std::string::npos) << view_.warning;

  transport_.LoadMusic(song_);
  EXPECT_EQ(view_.warning, "");
  EXPECT_TRUE(IterateMainContextUntil([&] {
    transport_.ClockTick();
    return transport_.PositionMs() > 2500;
  }));
  EXPECT_EQ(view_.warning, "");
}

}  // namespace
}  // namespace playback
