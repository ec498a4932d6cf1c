/*
 * Drives a MediaPlayer through opening, playing, pausing, seeking, stopping and reaching the end,
 * and checks the state it reports after each step. The fixture opens a generated two-second song
 * per format, so a format test starts with a fresh player, paused at the start; the tests without
 * a fixture build their own players to cover an empty player, a song change and audio output
 * trouble. Waits go through the main context rather than plain sleeps, because the end-of-stream
 * handler and a late length depend on messages delivered there.
 */
#include "playback/media_player.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "tests/playback/main_context_wait.h"
#include "tests/playback/no_sound_output.h"
#include "tests/playback/song_files.h"

namespace playback {
namespace {

using fixtures::AudioFormat;
using fixtures::IterateMainContextFor;
using fixtures::IterateMainContextUntil;
using namespace std::chrono_literals;

constexpr int kSongMs = 2000;
// With sync=true the sink drops buffers at the clock's pace. Without it a song would rush through
// as fast as it decodes, and the checks against wall time would fail.
constexpr char kTestSink[] = "fakesink sync=true";

// Every format the program plays goes through the same checks.
class PlayerFormatTest : public ::testing::TestWithParam<AudioFormat> {
 protected:
  void SetUp() override { player_.Open(path_); }

  // An mp3 without a Xing header has no length until it has played a moment;
  // plays until the length is known, then stops at the start.
  std::int64_t LearnLengthMs() {
    // A length known at open leaves the position alone. Otherwise Stop leaves the player paused at
    // 0, so a test must seek after this call, not before it.
    if (player_.LengthMs() == 0) {
      player_.Play();
      EXPECT_TRUE(IterateMainContextUntil([&] { return player_.LengthMs() > 0; }));
      player_.Stop();
    }
    return player_.LengthMs();
  }

  const std::string path_ = fixtures::SongFile(GetParam(), kSongMs).string();
  MediaPlayer player_{kTestSink};
};

TEST_P(PlayerFormatTest, OpensPausedAtStartAndLearnsTheTrueLength) {
  EXPECT_TRUE(player_.IsOpen());
  EXPECT_EQ(player_.FileName(), path_);
  EXPECT_FALSE(player_.IsPlaying());
  EXPECT_EQ(player_.PositionMs(), 0);
  const std::int64_t length_at_open_ms = player_.LengthMs();
  if (length_at_open_ms != 0) {  // unknown is 0, never -1
    EXPECT_NEAR(length_at_open_ms, kSongMs, 60);
  }
  EXPECT_NEAR(LearnLengthMs(), kSongMs, 60);
}

TEST_P(PlayerFormatTest, PositionFollowsRealTimeAndStandsStillWhilePaused) {
  player_.Play();
  // Waits out the start of playback, so that start-up delay is not counted as wall time below.
  ASSERT_TRUE(IterateMainContextUntil([&] { return player_.PositionMs() > 0; }));
  const auto started = std::chrono::steady_clock::now();
  const std::int64_t first_ms = player_.PositionMs();
  IterateMainContextFor(500ms);
  const auto wall_ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started)
          .count();
  // Compares with the time measured, not the 500 ms asked for: if the wait took 520 ms, an advance
  // of 420 to 620 ms passes.
  EXPECT_NEAR(player_.PositionMs() - first_ms, wall_ms, 100);

  player_.Pause();
  EXPECT_FALSE(player_.IsPlaying());
  const std::int64_t paused_ms = player_.PositionMs();
  IterateMainContextFor(300ms);
  EXPECT_EQ(player_.PositionMs(), paused_ms);

  player_.Pause();  // resumes
  EXPECT_TRUE(player_.IsPlaying());
  EXPECT_TRUE(IterateMainContextUntil([&] { return player_.PositionMs() > paused_ms + 100; }));
}

TEST_P(PlayerFormatTest, SeeksLandOnTheTargetPausedOrPlaying) {
  player_.SeekMs(1234);
  EXPECT_NEAR(player_.PositionMs(), 1234, 5);
  EXPECT_FALSE(player_.IsPlaying());

  player_.Play();
  const auto seeking = std::chrono::steady_clock::now();
  player_.SeekMs(321);
  const std::int64_t landed_ms = player_.PositionMs();
  // Playing, the clock moves on while the seek completes and reports: by as
  // much as that took, more on a loaded machine or under a sanitizer.
  const auto took_ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - seeking).count();
  // The clock is read after the position, so took_ms covers any playing on since the request. A
  // seek that took 40 ms may read from 316 to 366.
  EXPECT_GE(landed_ms, 321 - 5);
  EXPECT_LE(landed_ms, 321 + took_ms + 5);
  EXPECT_TRUE(player_.IsPlaying());
}

TEST_P(PlayerFormatTest, SeeksOutsideTheSongAreClamped) {
  player_.SeekMs(-500);
  EXPECT_EQ(player_.PositionMs(), 0);
  // The clamp is held to the length the player learned, not to kSongMs, since the two may differ
  // by up to 60 ms while the tolerance here is 5.
  const std::int64_t length_ms = LearnLengthMs();
  player_.SeekMs(kSongMs + 5000);
  EXPECT_NEAR(player_.PositionMs(), length_ms, 5);
}

TEST_P(PlayerFormatTest, StopRewindsToStartAndStaysPaused) {
  player_.Play();
  ASSERT_TRUE(IterateMainContextUntil([&] { return player_.PositionMs() > 200; }));
  player_.Stop();
  EXPECT_FALSE(player_.IsPlaying());
  EXPECT_EQ(player_.PositionMs(), 0);
  IterateMainContextFor(200ms);
  EXPECT_EQ(player_.PositionMs(), 0);
}

TEST_P(PlayerFormatTest, ReportsTheEndAndPlayThenStartsOver) {
  int ends = 0;
  player_.SetEndOfStreamHandler([&] { ++ends; });
  // Learning the length may play and stop the song, so it has to come before the seek; a 2000 ms
  // song then plays from 1700.
  player_.SeekMs(LearnLengthMs() - 300);
  player_.Play();
  ASSERT_TRUE(IterateMainContextUntil([&] { return ends == 1; }));

  player_.Play();
  // No seek comes between the end and this read, so a position under 100 shows that Play itself
  // rewound.
  EXPECT_LT(player_.PositionMs(), 100);
  EXPECT_TRUE(IterateMainContextUntil([&] { return player_.PositionMs() > 300; }));
  EXPECT_EQ(ends, 1);
}

// The extension becomes the test name's suffix. GoogleTest needs these to be unique, and they are:
// ALAC gives mp4 where AAC gives m4a.
INSTANTIATE_TEST_SUITE_P(AllFormats, PlayerFormatTest, ::testing::ValuesIn(fixtures::kAllFormats),
                         [](const auto& info) { return fixtures::Extension(info.param); });

TEST(MediaPlayerTest, WithNothingOpenReadsZeroAndRefusesToPlay) {
  MediaPlayer player(kTestSink);
  EXPECT_FALSE(player.IsOpen());
  EXPECT_EQ(player.FileName(), "");
  EXPECT_EQ(player.PositionMs(), 0);
  EXPECT_EQ(player.LengthMs(), 0);
  // Unlike Play, Pause and Stop, a seek with nothing open must not throw.
  player.SeekMs(1000);
  EXPECT_THROW(player.Play(), PlaybackError);
  EXPECT_THROW(player.Pause(), PlaybackError);
  EXPECT_THROW(player.Stop(), PlaybackError);
}

TEST(MediaPlayerTest, OpeningAnotherSongClosesTheFirst) {
  MediaPlayer player(kTestSink);
  player.Open(fixtures::SongFile(AudioFormat::kWav, kSongMs).string());
  player.Play();
  // A different length from the first song's: a stale 2000 would miss 3000 by far more than the
  // tolerance.
  const std::string second = fixtures::SongFile(AudioFormat::kWav, 3000).string();
  player.Open(second);
  EXPECT_EQ(player.FileName(), second);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(player.PositionMs(), 0);
  EXPECT_NEAR(player.LengthMs(), 3000, 60);
}

TEST(MediaPlayerTest, ABadAudioSinkFailsWithItsDescription) {
  try {
    MediaPlayer player("nosuchsink sync=true");
    FAIL() << "the player was made";
  } catch (const PlaybackError& error) {
    EXPECT_EQ(error.report().code, lyrics::Code::kAudioOutputFailed);
    EXPECT_EQ(error.report().name, "nosuchsink sync=true");
  }
}

// Where no sound device opens, the desktop's output falls back to playing
// into nothing, and the player says so; a sink that was asked for is no such
// fallback.
TEST(MediaPlayerTest, SaysWhenNoAudioOutputCouldBeOpened) {
  const std::string song = fixtures::SongFile(AudioFormat::kWav, kSongMs).string();
  {
    // Declared before the player, so it is destroyed after it and the environment stays changed
    // for the player's whole life.
    const fixtures::NoSoundOutput no_sound;
    MediaPlayer player("autoaudiosink");
    player.Open(song);
    EXPECT_TRUE(player.AudioOutputMissing());
    player.Close();
    EXPECT_FALSE(player.AudioOutputMissing());
  }
  MediaPlayer player(kTestSink);
  player.Open(song);
  EXPECT_FALSE(player.AudioOutputMissing());
}

}  // namespace
}  // namespace playback
