// Open-to-playing per format and one position read, through the fake sink the
// tests use so no sound card is needed. Goals: under 250 ms to playing once
// GStreamer's plugin cache is warm, under 50 µs a position read.
#include <benchmark/benchmark.h>

#include <chrono>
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

}  // namespace

BENCHMARK_MAIN();
