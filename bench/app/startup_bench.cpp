// Start-up to a shown window, and memory before a song and while one plays.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <sstream>

#include "bench/app/bench_window.h"
#include "bench/app/memory_probe.h"

namespace app_bench {
namespace {

// In this process: the window built and shown, Qt already running.
void BM_WindowShown(benchmark::State& state) {
  for (auto _ : state) {
    auto window = std::make_unique<BenchWindow>();
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WindowShown)->Unit(benchmark::kMillisecond);

struct ProbeResult {
  double shown_ms = 0;
  double rss_mb = 0;
  double hwm_mb = 0;
};

ProbeResult RunProbe(ProbeStage stage) {
  QProcess child;
  QElapsedTimer clock;
  clock.start();
  child.start(QCoreApplication::applicationFilePath(),
              {ProbeArgument(stage), QString::fromStdString(BenchSong().string())});
  ProbeResult result;
  while (child.waitForReadyRead(30'000)) {
    if (child.canReadLine() && child.readLine().startsWith("shown")) break;
  }
  result.shown_ms = static_cast<double>(clock.elapsed());
  child.waitForFinished(60'000);
  std::istringstream figures(child.readAll().toStdString());
  long rss_kb = 0;
  long hwm_kb = 0;
  figures >> rss_kb >> hwm_kb;
  result.rss_mb = static_cast<double>(rss_kb) / 1024.0;
  result.hwm_mb = static_cast<double>(hwm_kb) / 1024.0;
  return result;
}

// A fresh process, as the user starts it: process start to a shown window, and
// its memory then; the second probe plays an mp3 for two seconds.
void BM_FreshProcess(benchmark::State& state) {
  ProbeResult idle;
  ProbeResult playing;
  for (auto _ : state) {
    idle = RunProbe(ProbeStage::kIdle);
    playing = RunProbe(ProbeStage::kPlaying);
  }
  state.counters["start_to_shown_ms"] = idle.shown_ms;
  state.counters["idle_rss_MB"] = idle.rss_mb;
  state.counters["idle_hwm_MB"] = idle.hwm_mb;
  state.counters["playing_rss_MB"] = playing.rss_mb;
  state.counters["playing_hwm_MB"] = playing.hwm_mb;
}
BENCHMARK(BM_FreshProcess)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace app_bench
