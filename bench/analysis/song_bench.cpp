// The song analysis against its goals: a 4-minute mp3 at least 60 times
// faster than it plays, a 4-minute MIDI at least 20 times, with peaks, voice
// onsets and spectrogram from the one decode; a cancel back within 100 ms;
// the peaks of 10 minutes under 2 MB, their spectrogram under 64 MB.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "analysis/peak_builder.h"
#include "analysis/spectral_frames.h"
#include "analysis/spectrogram.h"
#include "playback/song_analysis.h"
#include "tests/playback/song_files.h"

namespace {

using playback::SongAnalysis;
using playback::fixtures::AudioFormat;
using Clock = std::chrono::steady_clock;

constexpr int kSongMs = 4 * 60 * 1000;

void WaitUntilFinished(const SongAnalysis& analysis) {
  while (!analysis.Finished()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Counter "realtime": song length over analysis time.
void BM_AnalyseFourMinutes(benchmark::State& state) {
  const auto format = static_cast<AudioFormat>(state.range(0));
  const std::string song = playback::fixtures::SongFile(format, kSongMs).string();
  WaitUntilFinished(SongAnalysis(song));  // loads this format's plugins once
  double seconds = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    const SongAnalysis analysis(song);
    WaitUntilFinished(analysis);
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
    if (analysis.Result().length_ms < kSongMs - 100) state.SkipWithError("the song came out short");
  }
  state.counters["realtime"] = kSongMs / 1000.0 * static_cast<double>(state.iterations()) / seconds;
  state.SetLabel(playback::fixtures::Extension(format));
}
BENCHMARK(BM_AnalyseFourMinutes)
    ->Arg(static_cast<int>(AudioFormat::kMp3))
    ->Arg(static_cast<int>(AudioFormat::kMidi))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// From the destructor's call to its return, started `state.range(1)` ms into
// the analysis (0: while the decoder and, for MIDI, the SoundFont load).
void BM_Cancel(benchmark::State& state) {
  const auto format = static_cast<AudioFormat>(state.range(0));
  const std::string song = playback::fixtures::SongFile(format, kSongMs).string();
  WaitUntilFinished(SongAnalysis(song));
  double worst_ms = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto analysis = std::make_unique<SongAnalysis>(song);
    std::this_thread::sleep_for(std::chrono::milliseconds(state.range(1)));
    state.ResumeTiming();
    const auto start = Clock::now();
    analysis.reset();
    worst_ms = std::max(worst_ms, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  state.counters["worst_ms"] = worst_ms;
  state.SetLabel(playback::fixtures::Extension(format));
}
BENCHMARK(BM_Cancel)
    ->ArgsProduct({{static_cast<int>(AudioFormat::kMp3), static_cast<int>(AudioFormat::kMidi)},
                   {0, 5, 200}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// Counter "bytes": what the peaks of a 10-minute song hold, as the decoder
// delivers it (blocks of about 23 ms).
void BM_PeaksOfTenMinutes(benchmark::State& state) {
  constexpr std::size_t kSamples = 10 * 60 * analysis::kSampleRate;
  const std::vector<float> block(368, 0.25F);
  double bytes = 0;
  for (auto _ : state) {
    analysis::PeakBuilder builder;
    for (std::size_t fed = 0; fed < kSamples; fed += block.size()) builder.Consume({block});
    builder.Finish();
    const analysis::PeakBuckets& peaks = builder.Peaks();
    bytes = static_cast<double>((peaks.min.capacity() + peaks.max.capacity()) * sizeof(float));
  }
  state.counters["bytes"] = bytes;
}
BENCHMARK(BM_PeaksOfTenMinutes)->Unit(benchmark::kMillisecond);

// Counter "bytes": what the spectrogram of a 10-minute song holds, made from
// the frames as the analysis makes them, of noise in mid and side (goal:
// under 64 MB).
void BM_SpectrogramOfTenMinutes(benchmark::State& state) {
  constexpr std::size_t kSamples = 10 * 60 * analysis::kSampleRate;
  std::vector<float> mid(368);
  std::vector<float> side(368);
  std::uint32_t noise = 1;
  for (std::size_t i = 0; i < mid.size(); ++i) {
    noise = noise * 1664525U + 1013904223U;
    mid[i] = static_cast<float>(noise >> 8) / static_cast<float>(1U << 24) - 0.5F;
  }
  for (std::size_t i = 0; i < side.size(); ++i) side[i] = mid[(i + 100) % mid.size()] / 2;
  double bytes = 0;
  for (auto _ : state) {
    analysis::SpectrogramBuilder builder;
    analysis::SpectralFrames frames({&builder});
    for (std::size_t fed = 0; fed < kSamples; fed += mid.size()) frames.Consume({mid, side});
    frames.Finish();
    bytes = static_cast<double>(builder.Result().levels.capacity());
  }
  state.counters["bytes"] = bytes;
}
BENCHMARK(BM_SpectrogramOfTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
