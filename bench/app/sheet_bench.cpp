// The sheet commands in the real editor widget, events processed so the
// editor's layout and repaint count: Load lyrics, Clear all tags, Save, and one
// Add tag press however long the sheet.

#include <QAction>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include <benchmark/benchmark.h>

#include "bench/app/bench_window.h"
#include "tests/app/window_controls.h"

namespace app_bench {

using app_test::Sheet;

namespace {

constexpr int kLongSheet = 100'000;

void Settle() { QCoreApplication::processEvents(); }

void BM_LoadLyrics(benchmark::State& state) {
  const std::filesystem::path file = SampleLyricsFile(static_cast<int>(state.range(0)));
  BenchWindow window;
  for (auto _ : state) {
    window.LoadLyrics(file);
    Settle();
  }
}
BENCHMARK(BM_LoadLyrics)->Arg(kLongSheet)->Unit(benchmark::kMillisecond);

void BM_ClearAllTags(benchmark::State& state) {
  const std::filesystem::path file = SampleLyricsFile(static_cast<int>(state.range(0)));
  BenchWindow window;
  for (auto _ : state) {
    state.PauseTiming();
    window.LoadLyrics(file);
    Settle();
    state.ResumeTiming();
    window.form->findChild<QAction*>("N15")->trigger();
    Settle();
  }
}
BENCHMARK(BM_ClearAllTags)->Arg(kLongSheet)->Unit(benchmark::kMillisecond);

void BM_Save(benchmark::State& state) {
  BenchWindow window;
  window.LoadLyrics(SampleLyricsFile(static_cast<int>(state.range(0))));
  const std::filesystem::path target = std::filesystem::path(ScratchDir().path().toStdString()) / "saved";
  for (auto _ : state) window.Save(target);
}
BENCHMARK(BM_Save)->Arg(kLongSheet)->Unit(benchmark::kMillisecond);

// F2 on a playing song, from the middle of the sheet down.
void BM_AddTagPress(benchmark::State& state) {
  BenchWindow window;
  window.LoadLyrics(SampleLyricsFile(static_cast<int>(state.range(0))));
  window.LoadSong(BenchSong());
  QPlainTextEdit& editor = *Sheet(*window.form);
  editor.setTextCursor(QTextCursor(editor.document()->findBlockByNumber(editor.blockCount() / 2)));
  editor.setFocus();
  Settle();
  for (auto _ : state) {
    QTest::keyClick(&editor, Qt::Key_F2);
    Settle();
  }
}
BENCHMARK(BM_AddTagPress)->Arg(1'000)->Arg(kLongSheet)->Iterations(2'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace app_bench
