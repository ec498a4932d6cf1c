// Conversion of a 5 MB sheet in the real editor, beside OpenCC's own tool on
// the same text, and one preview refresh on a 100,000-line list.

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>

#include "bench/app/bench_window.h"
#include "bench/lyrics/sample_sheet.h"
#include "tests/app/window_controls.h"

namespace app_bench {

using app_test::ClockTimer;
using app_test::PreviewList;
using app_test::Sheet;

namespace {

constexpr qsizetype kSheetBytes = qsizetype{5} * 1024 * 1024;

// Simplified Chinese lyric lines, tagged, repeated to the size asked.
QString SimplifiedSheet(qsizetype utf8_bytes) {
  const lyrics::SheetLines sample = lyrics::SampleSheet(1'000);
  std::string text;
  text.reserve(static_cast<std::size_t>(utf8_bytes) + 200);
  for (std::size_t i = 0; static_cast<qsizetype>(text.size()) < utf8_bytes; ++i) {
    text += sample[i % sample.size()] + " 发现头发 后来的面条 歌词里的钟表\n";
  }
  return QString::fromStdString(text);
}

double OpenccToolSeconds(const QByteArray& text) {
  QProcess tool;
  QElapsedTimer clock;
  clock.start();
  tool.start("opencc", {"-c", "s2t.json"});
  tool.write(text);
  tool.closeWriteChannel();
  tool.waitForFinished(120'000);
  return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

void BM_ConvertSheetToTraditional(benchmark::State& state) {
  const QString sheet = SimplifiedSheet(kSheetBytes);
  const QByteArray utf8 = sheet.toUtf8();
  BenchWindow window;
  window.form->findChild<QAction*>("N17")->trigger();  // OpenCC's tables load on first use, not counted
  for (auto _ : state) {
    state.PauseTiming();
    Sheet(*window.form)->setPlainText(sheet);
    QCoreApplication::processEvents();
    state.ResumeTiming();
    window.form->findChild<QAction*>("N17")->trigger();
    QCoreApplication::processEvents();
  }
  state.SetBytesProcessed(state.iterations() * utf8.size());
  state.counters["opencc_tool_MB_per_s"] = static_cast<double>(utf8.size()) / 1e6 / OpenccToolSeconds(utf8);
}
BENCHMARK(BM_ConvertSheetToTraditional)->Unit(benchmark::kMillisecond)->UseRealTime();

// Lines tagged 10 ms apart, so every refresh finds a new line. Argument 1: the
// list's repaint counts too.
void BM_PreviewRefresh(benchmark::State& state) {
  const bool repaint = state.range(0) != 0;
  QStringList lines;
  for (int i = 0; i < 100'000; ++i) {
    lines << QString::fromStdString("[" + lyrics::ClockText(i * 10LL) + "]第" + std::to_string(i) + "行");
  }
  BenchWindow window;
  Sheet(*window.form)->setPlainText(lines.join('\n'));
  window.LoadSong(BenchSong());
  window.form->findChild<QAction*>("N24")->trigger();
  if (!window.form->PreviewOn()) state.SkipWithError("preview did not start");
  ClockTimer(*window.form)->stop();  // the benchmark follows the position itself
  for (auto _ : state) {
    state.PauseTiming();
    QThread::msleep(12);
    state.ResumeTiming();
    window.form->FollowPreview(window.form->PositionMs());
    if (repaint) QCoreApplication::processEvents();
  }
  state.counters["row"] = PreviewList(*window.form)->currentRow();
}
BENCHMARK(BM_PreviewRefresh)->ArgName("repaint")->Arg(0)->Arg(1)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace app_bench
