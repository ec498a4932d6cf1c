// Start-up to a shown window, against a bare Qt window, and memory before a
// song and while one plays.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <sstream>
#include <vector>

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

ProbeResult RunProcess(const QString& program, const QStringList& arguments) {
  QProcess child;
  QElapsedTimer clock;
  clock.start();
  child.start(program, arguments);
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

ProbeResult RunProbe(ProbeStage stage) {
  return RunProcess(QCoreApplication::applicationFilePath(),
                    {ProbeArgument(stage), QString::fromStdString(BenchSong().string())});
}

// The median of kStarts fresh starts: one start on a shared machine says
// little.
constexpr int kStarts = 7;

template <typename Start>
ProbeResult MedianStart(Start start) {
  std::vector<ProbeResult> runs;
  for (int i = 0; i < kStarts; ++i) runs.push_back(start());
  std::sort(runs.begin(), runs.end(), [](const ProbeResult& l, const ProbeResult& r) { return l.shown_ms < r.shown_ms; });
  return runs[kStarts / 2];
}

// Tarvelo's start against a process that shows an empty Qt window: the
// libraries Tarvelo maps at start and its own set-up are the difference.
void BM_StartAgainstBareQtWindow(benchmark::State& state) {
  ProbeResult bare;
  ProbeResult tarvelo;
  for (auto _ : state) {
    bare = MedianStart([] { return RunProcess(QCoreApplication::applicationDirPath() + "/bare_qt_window", {}); });
    tarvelo = MedianStart([] { return RunProbe(ProbeStage::kIdle); });
  }
  state.counters["bare_shown_ms"] = bare.shown_ms;
  state.counters["tarvelo_shown_ms"] = tarvelo.shown_ms;
  state.counters["ratio"] = tarvelo.shown_ms / bare.shown_ms;
  state.counters["bare_rss_MB"] = bare.rss_mb;
  state.counters["tarvelo_rss_MB"] = tarvelo.rss_mb;
}
BENCHMARK(BM_StartAgainstBareQtWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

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
