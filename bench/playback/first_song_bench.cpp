// The first song of a session: how long Load music holds the window (the
// player made, the song opened, play asked for), each measurement in a fresh
// process, as a session starts. The program starts GStreamer in the
// background when its window is made; head_start_ms is the time between that
// and the first Load music (0: a song opened with the window; a second or
// more: a song the user chose). Goal: with a head start of a second, no
// slower than a later song (BM_OpenToPlaying in player_bench), under 120 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include <unistd.h>

#include "playback/gst_runtime.h"
#include "playback/media_player.h"
#include "tests/playback/song_files.h"

namespace {

using playback::fixtures::AudioFormat;
using Clock = std::chrono::steady_clock;

constexpr char kFirstSongArgument[] = "--first-song";

// In the fresh process: prints the ms the first and then a second Load music
// held the caller.
int MeasureFirstSong(const std::string& path, int head_start_ms) {
  playback::StartGstInBackground();
  std::this_thread::sleep_for(std::chrono::milliseconds(head_start_ms));
  double held_ms[2] = {};
  for (double& held : held_ms) {
    const auto asked = Clock::now();
    playback::MediaPlayer player("fakesink sync=true");
    player.Open(path);
    player.Play();
    held = std::chrono::duration<double, std::milli>(Clock::now() - asked).count();
  }
  std::printf("%f %f\n", held_ms[0], held_ms[1]);
  return 0;
}

void BM_FirstSongOpen(benchmark::State& state) {
  const std::string path = playback::fixtures::SongFile(AudioFormat::kMp3, 3000).string();
  const std::string command = "/proc/" + std::to_string(::getpid()) + "/exe " + kFirstSongArgument + " '" + path +
                              "' " + std::to_string(state.range(0));
  double later_ms = 0;
  for (auto _ : state) {
    FILE* child = ::popen(command.c_str(), "r");
    double first = -1;
    double later = -1;
    const bool read = child && std::fscanf(child, "%lf %lf", &first, &later) == 2;
    if (child) ::pclose(child);
    if (!read) {
      state.SkipWithError("the measuring process failed");
      break;
    }
    state.SetIterationTime(first / 1000.0);
    later_ms += later;
  }
  state.counters["later_song_ms"] = later_ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FirstSongOpen)
    ->ArgName("head_start_ms")
    ->Arg(0)
    ->Arg(1000)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string_view(argv[1]) == kFirstSongArgument) {
    return MeasureFirstSong(argv[2], std::atoi(argv[3]));
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
