#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "playback/media_player.h"
#include "tests/playback/main_context_wait.h"
#include "tests/playback/position_rate.h"
#include "tests/playback/song_files.h"

namespace playback {
namespace {

using fixtures::AudioFormat;
using fixtures::IterateMainContextUntil;
using namespace std::chrono_literals;

constexpr char kTestSink[] = "fakesink sync=true";

double MeasuredRate(MediaPlayer& player, std::chrono::milliseconds stretch) {
  return fixtures::MeasuredRate([&] { return player.PositionMs(); }, stretch);
}

class PlayerRateTest : public ::testing::TestWithParam<AudioFormat> {
 protected:
  const std::string path_ = fixtures::SongFile(GetParam(), 4000).string();
  MediaPlayer player_{kTestSink};
};

// Position reads stay in song time: at 0.5x the song advances half a second
// per second, before and after a seek, which lands where asked.
TEST_P(PlayerRateTest, PositionAdvancesAtTheRateThroughSeeks) {
  player_.SetRate(0.5);
  player_.Open(path_);
  EXPECT_EQ(player_.Rate(), 0.5);
  player_.Play();
  EXPECT_NEAR(MeasuredRate(player_, 800ms), 0.5, 0.025);

  // While playing, the song may play on from the moment the seek lands, at
  // most for as long as the seek took; paused, it must stand on the target.
  const auto asked = std::chrono::steady_clock::now();
  player_.SeekMs(2500);
  const std::int64_t read_ms = player_.PositionMs();
  const std::chrono::duration<double, std::milli> since_asked = std::chrono::steady_clock::now() - asked;
  EXPECT_GE(read_ms, 2495);
  EXPECT_LE(read_ms, 2505 + 0.5 * since_asked.count());
  EXPECT_NEAR(MeasuredRate(player_, 800ms), 0.5, 0.025);
  player_.Pause();
  player_.SeekMs(1234);
  EXPECT_NEAR(player_.PositionMs(), 1234, 5);
  player_.Pause();

  player_.SetRate(2.0);
  player_.SeekMs(200);
  EXPECT_NEAR(MeasuredRate(player_, 800ms), 2.0, 0.1);
}

// A change while playing takes hold at the current place.
TEST_P(PlayerRateTest, ARateChangeWhilePlayingKeepsThePlace) {
  player_.Open(path_);
  player_.Play();
  ASSERT_TRUE(IterateMainContextUntil([&] { return player_.PositionMs() > 300; }));
  const std::int64_t before_ms = player_.PositionMs();
  player_.SetRate(0.5);
  EXPECT_NEAR(player_.PositionMs(), before_ms, 50);
  EXPECT_TRUE(player_.IsPlaying());
  EXPECT_NEAR(MeasuredRate(player_, 600ms), 0.5, 0.025);
}

INSTANTIATE_TEST_SUITE_P(AllFormats, PlayerRateTest, ::testing::ValuesIn(fixtures::kAllFormats),
                         [](const auto& info) { return fixtures::Extension(info.param); });

TEST(PlayerRateTest, StopAndTheEndKeepTheRate) {
  MediaPlayer player(kTestSink);
  player.SetRate(2.0);
  player.Open(fixtures::SongFile(AudioFormat::kWav, 4000).string());
  bool ended = false;
  player.SetEndOfStreamHandler([&] { ended = true; });
  player.SeekMs(3000);
  player.Play();
  ASSERT_TRUE(IterateMainContextUntil([&] { return ended; }));
  player.Play();  // from the start again
  EXPECT_NEAR(MeasuredRate(player, 600ms), 2.0, 0.1);
  player.Stop();
  player.Play();
  EXPECT_NEAR(MeasuredRate(player, 600ms), 2.0, 0.1);
  EXPECT_THROW(player.SetRate(0.0), PlaybackError);
}

std::vector<std::int16_t> ReadSamples(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::int16_t> samples(std::filesystem::file_size(path) / sizeof(std::int16_t));
  in.read(reinterpret_cast<char*>(samples.data()),
          static_cast<std::streamsize>(samples.size() * sizeof(std::int16_t)));
  return samples;
}

int RisingZeroCrossings(const std::vector<std::int16_t>& samples) {
  int crossings = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    if (samples[i - 1] < 0 && samples[i] >= 0) ++crossings;
  }
  return crossings;
}

// What reaches the sink at 0.5x is the tone stretched to twice its length at
// its own pitch; the sink plays that segment at rate 1, sample for sample, so
// this is the pitch heard. Without the tempo filter the sink would get the
// tone at its own length and stretch it itself: 220 Hz.
TEST(PlayerPitchTest, HalfSpeedKeepsA440HzTone) {
  constexpr int kToneMs = 1000;
  constexpr int kOutputRate = 48000;
  constexpr double kRate = 0.5;
  const std::filesystem::path raw = fixtures::ScratchDir() / "half_speed.s16";
  MediaPlayer player("audioconvert ! audioresample ! audio/x-raw,format=S16LE,channels=1,rate=" +
                     std::to_string(kOutputRate) + " ! filesink sync=false location=" + raw.string());
  player.SetRate(kRate);
  bool ended = false;
  player.SetEndOfStreamHandler([&] { ended = true; });
  player.Open(fixtures::SongFile(AudioFormat::kWav, kToneMs).string());
  player.Play();
  ASSERT_TRUE(IterateMainContextUntil([&] { return ended; }));
  player.Close();

  const std::vector<std::int16_t> samples = ReadSamples(raw);
  const double output_seconds = static_cast<double>(samples.size()) / kOutputRate;
  EXPECT_NEAR(output_seconds, kToneMs / 1000.0 / kRate, 0.1);
  EXPECT_NEAR(RisingZeroCrossings(samples) / output_seconds, 440.0, 5.0);
}

}  // namespace
}  // namespace playback
