// The window's benchmarks run on the offscreen platform inside one QApplication.

#include <QApplication>

#include <benchmark/benchmark.h>

#include "bench/app/memory_probe.h"

int main(int argc, char* argv[]) {
  // Qt reads the platform when the application is constructed, so this comes first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tarvelo"));
  if (argc > 1) {
    // Checked before the benchmark library sees the arguments, which would report the probe's flag
    // as unrecognized. Without a song the probe gets nullptr.
    if (const auto stage = app_bench::ProbeStageOf(argv[1])) return app_bench::RunMemoryProbe(*stage, argc > 2 ? argv[2] : nullptr);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
