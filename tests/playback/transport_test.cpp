/*
 * Drives a Transport through its public commands and checks both what it answers and what it tells
 * its listener. Songs are generated files played into a sink without sound, and time passes only
 * while a test iterates the main context, which the helpers do as they wait. Tests that need exact
 * positions halt the song first; those on a playing song allow a margin, since the position moves
 * between the command and the check.
 */
#include "playback/transport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "playback/playback_error.h"
#include "playback/playback_state.h"
#include "tests/playback/main_context_wait.h"
#include "tests/playback/position_rate.h"
#include "tests/playback/song_files.h"

namespace playback {
namespace {

using fixtures::AudioFormat;
using fixtures::IterateMainContextFor;
using fixtures::IterateMainContextUntil;
using namespace std::chrono_literals;

// Remembers the last report, and how many there were.
struct FakeListener : PlaybackListener {
  void SongChanged(const std::string& path) override {
    song = path;
    ++reports;
  }
  void PlaybackChanged(const PlaybackState& new_state, PlaybackEvent new_event) override {
    state = new_state;
    event = new_event;
    ++reports;
  }

  // Differs from the empty string that a failed load reports, so a test can tell a report of no
  // song from no report.
  std::string song = "none yet";
  PlaybackState state;
  PlaybackEvent event = PlaybackEvent::kChanged;
  int reports = 0;
};

constexpr int kSongMs = 7000;

// Each test gets a fresh listener and Transport, so the report count starts at 0 and no speed or
// song carries over.
class TransportTest : public ::testing::Test {
 protected:
  // A playing flag is not enough: the position must also advance by more than 50 ms while the main
  // context runs. The wait fails if it never does, for instance if the pipeline hangs.
  void ExpectPlaying() {
    EXPECT_TRUE(transport_.IsPlaying());
    EXPECT_EQ(listener_.state.mode, PlayMode::kPlaying);
    const std::int64_t now_ms = transport_.PositionMs();
    EXPECT_TRUE(IterateMainContextUntil([&] { return transport_.PositionMs() > now_ms + 50; }))
        << "the song does not play";
  }

  // Runs the main context for 150 ms and wants exactly the same position after it. Unlike the
  // playing check this needs no margin, as a halted song must not move at all.
  void ExpectHalted(PlayMode mode) {
    EXPECT_FALSE(transport_.IsPlaying());
    EXPECT_EQ(listener_.state.mode, mode);
    const std::int64_t now_ms = transport_.PositionMs();
    IterateMainContextFor(150ms);
    EXPECT_EQ(transport_.PositionMs(), now_ms) << "the song plays on";
  }

  // Loading starts the song, so the stop is what brings it back to 0 and holds it there. Jumps
  // made after this land on exact positions.
  void LoadStoppedAtStart() {
    transport_.LoadMusic(song_);
    transport_.Stop();
  }

  double MeasuredRate() {
    return fixtures::MeasuredRate([&] { return transport_.PositionMs(); }, 500ms);
  }

  const std::string song_ = fixtures::SongFile(AudioFormat::kWav, kSongMs).string();
  FakeListener listener_;
  // Declared after the listener it is given, so it is built later and destroyed first, and the
  // listener outlives it. With sync=true the fakesink takes buffers at clock time, so the position
  // runs as it would through a sound card, but no audio device is needed.
  Transport transport_{listener_, "fakesink sync=true"};
};

TEST_F(TransportTest, WithNoSongTheCommandsDoNothing) {
  transport_.PlayPause();
  transport_.Stop();
  transport_.Forward3s();
  transport_.Back3s();
  transport_.Tick();
  transport_.RestartFromStart();
  transport_.SeekMs(1000);
  transport_.PlayFromMs(1000);
  // None of the commands above may send even one report when no song is loaded.
  EXPECT_EQ(listener_.reports, 0);
  EXPECT_EQ(transport_.LengthMs(), 0);
  EXPECT_FALSE(transport_.MusicChosen());
  EXPECT_EQ(transport_.State(), PlaybackState());
  EXPECT_EQ(transport_.PositionMs(), 0);
}

TEST_F(TransportTest, LoadMusicPlaysAndShowsTheSong) {
  transport_.LoadMusic(song_);
  EXPECT_TRUE(transport_.MusicChosen());
  ExpectPlaying();
  EXPECT_EQ(listener_.song, song_);
  EXPECT_EQ(listener_.state.length_ms, kSongMs);
}

// A failed load must not leave the program claiming a song: the gate closes.
TEST_F(TransportTest, AFailedLoadLeavesNoSongChosen) {
  // A good song goes first, so that the failed load has something to clear away.
  transport_.LoadMusic(song_);
  const std::string missing = (fixtures::ScratchDir() / "gone.mp3").string();
  EXPECT_THROW(transport_.LoadMusic(missing), PlaybackError);
  EXPECT_FALSE(transport_.MusicChosen());
  ExpectHalted(PlayMode::kNoSong);
  EXPECT_EQ(listener_.song, "");

  // The failure itself was reported; from here on the count must stay as it is, as if no song had
  // ever been loaded.
  const int reports = listener_.reports;
  transport_.PlayPause();
  EXPECT_FALSE(transport_.IsPlaying());
  transport_.Forward3s();
  transport_.Tick();
  EXPECT_EQ(listener_.reports, reports);
  EXPECT_EQ(transport_.PositionMs(), 0);
}

TEST_F(TransportTest, PlayPauseToggles) {
  transport_.LoadMusic(song_);
  transport_.PlayPause();
  ExpectHalted(PlayMode::kPaused);
  transport_.PlayPause();
  ExpectPlaying();
}

TEST_F(TransportTest, StopRewindsAndPlayStartsFromTheBeginning) {
  transport_.LoadMusic(song_);
  // Lets the song get past 300 ms, so that the 0 after the stop can only come from rewinding.
  ASSERT_TRUE(IterateMainContextUntil([&] { return transport_.PositionMs() > 300; }));
  transport_.Stop();
  EXPECT_EQ(transport_.PositionMs(), 0);
  EXPECT_EQ(listener_.state.position_ms, 0);
  ExpectHalted(PlayMode::kStopped);

  transport_.PlayPause();
  EXPECT_LT(transport_.PositionMs(), 200);
  ExpectPlaying();
}

TEST_F(TransportTest, TickReportsPositionAndLength) {
  LoadStoppedAtStart();
  transport_.Forward3s();
  transport_.Tick();
  EXPECT_EQ(listener_.event, PlaybackEvent::kTicked);
  EXPECT_EQ(listener_.state.position_ms, 3000);
  EXPECT_EQ(listener_.state.length_ms, kSongMs);
}

// Paused stays paused at the new place, and each jump is reported where it landed.
TEST_F(TransportTest, JumpsWhilePausedAreReportedAndStayPaused) {
  LoadStoppedAtStart();
  const auto expect_seeked_to = [&](std::int64_t position_ms) {
    EXPECT_EQ(listener_.event, PlaybackEvent::kSeeked);
    EXPECT_EQ(listener_.state.position_ms, position_ms);
  };
  transport_.Forward3s();  // from position 0 too
  expect_seeked_to(3000);
  ExpectHalted(PlayMode::kStopped);

  transport_.Forward3s();
  // From 6000 the third jump would reach 9000 and is held at 7000. Going back then gives 4000,
  // 1000 and, instead of -2000, 0.
  transport_.Forward3s();  // clamped to the end
  expect_seeked_to(kSongMs);
  transport_.Back3s();
  expect_seeked_to(4000);
  transport_.Back3s();
  transport_.Back3s();  // clamped to the start
  expect_seeked_to(0);
  EXPECT_EQ(transport_.PositionMs(), 0);
  ExpectHalted(PlayMode::kStopped);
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
  // The jumps lead to about 3000, then 6000, then the end at 7000. A position below 1000 can then
  // only come from the song starting over.
  transport_.Forward3s();  // at the end
  EXPECT_TRUE(IterateMainContextUntil([&] { return transport_.PositionMs() < 1000; }));
  ExpectPlaying();
}

TEST_F(TransportTest, APausedSongStaysAtItsEndAndPlayStartsOver) {
  LoadStoppedAtStart();
  transport_.Forward3s();
  transport_.Forward3s();
  transport_.Forward3s();
  ExpectHalted(PlayMode::kStopped);
  EXPECT_EQ(listener_.state.position_ms, kSongMs);

  // Playing on from the end would leave the position at 7000, so a value under 200 shows the song
  // began again.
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
  EXPECT_EQ(listener_.state.position_ms, 4321);
  EXPECT_EQ(transport_.LengthMs(), kSongMs);
  ExpectHalted(PlayMode::kStopped);
  // One second past the end is held at the song's length, 7000.
  transport_.SeekMs(kSongMs + 1000);
  EXPECT_EQ(transport_.PositionMs(), kSongMs);

  transport_.PlayFromMs(2000);
  // Playing, the clock may have moved on by the time it reports, more so on a
  // loaded machine or under a sanitizer.
  EXPECT_GE(listener_.state.position_ms, 2000);
  EXPECT_LT(listener_.state.position_ms, 2100);
  ExpectPlaying();
  transport_.SeekMs(500);
  EXPECT_LT(transport_.PositionMs(), 1000);
  ExpectPlaying();
}

// The speed may be chosen before any song; it then holds for the song, for
// another song, after Stop, and through the loop at the end.
TEST_F(TransportTest, TheChosenSpeedHoldsThroughEverything) {
  // One step is 0.05, so 1.0 becomes 0.95. Unlike the transport commands, a change of speed is
  // reported even with no song loaded.
  transport_.SpeedDown();
  EXPECT_EQ(transport_.Speed(), 0.95);
  EXPECT_EQ(listener_.state.rate, 0.95);
  transport_.SetSpeed(0.5);
  transport_.LoadMusic(song_);
  EXPECT_NEAR(MeasuredRate(), 0.5, 0.025);

  // A second song in another format must take over the 0.5 chosen earlier; the step up then gives
  // 0.55.
  transport_.LoadMusic(fixtures::SongFile(AudioFormat::kMp3, kSongMs).string());
  transport_.SpeedUp();
  EXPECT_EQ(listener_.state.rate, 0.55);
  EXPECT_NEAR(MeasuredRate(), 0.55, 0.03);

  transport_.SetSpeed(2.0);
  transport_.Stop();
  transport_.PlayPause();
  EXPECT_NEAR(MeasuredRate(), 2.0, 0.1);
  // With 200 ms of song left at double speed, the end comes after about 100 ms, and the rate is
  // measured again once the song has looped.
  transport_.SeekMs(transport_.LengthMs() - 200);
  ASSERT_TRUE(IterateMainContextUntil([&] { return transport_.PositionMs() < 1000; }));
  EXPECT_NEAR(MeasuredRate(), 2.0, 0.1);

  transport_.NormalSpeed();
  EXPECT_EQ(listener_.state.rate, 1.0);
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
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is loaded.
  std::ofstream(cut, std::ios::binary) << whole.substr(0, 5000);

  transport_.LoadMusic(cut.string());
  EXPECT_TRUE(IterateMainContextUntil(
      [&] {
        // Nothing else ticks the transport here, so the wait does it on each check, or the
        // standing position might go unnoticed.
        transport_.Tick();
        return listener_.state.stalled;
      },
      5000ms));
  EXPECT_LT(transport_.PositionMs(), 400);

  transport_.LoadMusic(song_);
  // Loading clears the mark at once, before any tick.
  EXPECT_FALSE(listener_.state.stalled);
  EXPECT_TRUE(IterateMainContextUntil([&] {
    transport_.Tick();
    // At normal speed 2500 ms takes longer than the two seconds StallWatch needs for a verdict, so
    // a false alarm on a good song would have time to show.
    return transport_.PositionMs() > 2500;
  }));
  EXPECT_FALSE(listener_.state.stalled);
}

}  // namespace
}  // namespace playback
