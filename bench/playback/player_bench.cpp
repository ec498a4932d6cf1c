// Open-to-playing per format, one position read and a speed change, through
// the fake sink the tests use so no sound card is needed. Goals: under 250 ms
// to playing once GStreamer's plugin cache is warm, under 50 µs a position
// read, under 100 ms from a speed change to the song moving at the new rate.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "playback/media_player.h"
#include "tests/playback/song_files.h"

namespace {

using playback::MediaPlayer;
using playback::fixtures::AudioFormat;

constexpr char kSink[] = "fakesink sync=true";
constexpr auto kPlayingCeiling = std::chrono::seconds(5);

// True once the first millisecond has been played, false past the ceiling.
bool OpenUntilPlaying(MediaPlayer& player, const std::string& path) {
  player.Open(path);
  player.Play();
  const auto deadline = std::chrono::steady_clock::now() + kPlayingCeiling;
  while (player.PositionMs() == 0) {
    if (std::chrono::steady_clock::now() > deadline) return false;
  }
  return true;
}

void BM_OpenToPlaying(benchmark::State& state) {
  const auto format = static_cast<AudioFormat>(state.range(0));
  const std::string path = playback::fixtures::SongFile(format, 3000).string();
  MediaPlayer player(kSink);
  OpenUntilPlaying(player, path);  // loads the plugins this format needs
  for (auto _ : state) {
    if (!OpenUntilPlaying(player, path)) {
      state.SkipWithError("the song did not start playing");
      break;
    }
  }
  state.SetLabel(playback::fixtures::Extension(format));
}
BENCHMARK(BM_OpenToPlaying)
    ->DenseRange(0, static_cast<int>(playback::fixtures::kAllFormats.size()) - 1)
    ->Unit(benchmark::kMillisecond);

void BM_PositionRead(benchmark::State& state) {
  MediaPlayer player(kSink);
  OpenUntilPlaying(player, playback::fixtures::SongFile(AudioFormat::kWav, 20'000).string());
  for (auto _ : state) benchmark::DoNotOptimize(player.PositionMs());
}
BENCHMARK(BM_PositionRead)->Unit(benchmark::kMicrosecond);

// Song ms per wall ms over a short stretch.
double RateOver(const MediaPlayer& player, std::chrono::milliseconds stretch) {
  const auto started = std::chrono::steady_clock::now();
  const std::int64_t first_ms = player.PositionMs();
  while (std::chrono::steady_clock::now() - started < stretch) {
  }
  const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - started;
  return static_cast<double>(player.PositionMs() - first_ms) / wall.count();
}

// Timed from the call to the first reading that has moved on after it; the
// rate is then checked outside the timing.
void BM_SpeedChangeTakesEffect(benchmark::State& state) {
  MediaPlayer player(kSink);
  OpenUntilPlaying(player, playback::fixtures::SongFile(AudioFormat::kMp3, 60'000).string());
  double rate = 1.0;
  for (auto _ : state) {
    rate = rate == 1.0 ? 0.5 : 1.0;
    const auto asked = std::chrono::steady_clock::now();
    player.SetRate(rate);
    const std::int64_t landed_ms = player.PositionMs();
    while (player.PositionMs() == landed_ms) {
      if (std::chrono::steady_clock::now() - asked > kPlayingCeiling) break;
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - asked;
    state.SetIterationTime(took.count());
    if (const double measured = RateOver(player, std::chrono::milliseconds(300));
        measured < rate * 0.9 || measured > rate * 1.1) {
      state.SkipWithError("the song does not move at the new rate");
      break;
    }
  }
}
BENCHMARK(BM_SpeedChangeTakesEffect)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
