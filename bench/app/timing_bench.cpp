// The timing commands through the window on a long sheet, events processed so
// the editor's layout and repaint count: a nudge press, Shift times on every
// line, Sort lines by time.

#include <QAction>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/app/bench_window.h"
#include "bench/lyrics/sample_sheet.h"
#include "tests/app/window_controls.h"

namespace app_bench {

using app_test::Sheet;

namespace {

constexpr int kLongSheet = 100'000;

void Settle() { QCoreApplication::processEvents(); }

void PutCaretMidSheet(QPlainTextEdit& editor) {
  editor.setTextCursor(QTextCursor(editor.document()->findBlockByNumber(editor.blockCount() / 2)));
  editor.setFocus();
  Settle();
}

// The sample sheet bottom up, so every line moves when sorted.
std::filesystem::path ReversedLyricsFile(int line_count) {
  const std::filesystem::path file = std::filesystem::path(ScratchDir().path().toStdString()) /
                                     ("reversed_" + std::to_string(line_count) + ".lrc");
  if (!std::filesystem::exists(file)) {
    lyrics::SheetLines lines = lyrics::SampleSheet(line_count);
    std::reverse(lines.begin(), lines.end());
    lyrics::SaveLrcFile(file, lyrics::kSampleHeader, lines, lyrics::TextEncoding::kUtf8,
                        lyrics::SaveVariant::kPlain);
  }
  return file;
}

// Alt+Right on one line, alternating with Alt+Left so the tag stays put. With
// music the press also replays the line from a second before it.
void BM_NudgePress(benchmark::State& state) {
  BenchWindow window;
  window.LoadLyrics(SampleLyricsFile(static_cast<int>(state.range(0))));
  if (state.range(1) != 0) window.LoadSong(BenchSong());
  QPlainTextEdit& editor = *Sheet(*window.form);
  PutCaretMidSheet(editor);
  bool later = true;
  for (auto _ : state) {
    QTest::keyClick(&editor, later ? Qt::Key_Right : Qt::Key_Left, Qt::AltModifier);
    Settle();
    later = !later;
  }
}
BENCHMARK(BM_NudgePress)
    ->ArgNames({"lines", "music"})
    ->Args({kLongSheet, 0})
    ->Args({kLongSheet, 1})
    ->Iterations(400)
    ->Unit(benchmark::kMicrosecond);

void BM_ShiftAllLines(benchmark::State& state) {
  BenchWindow window;
  window.LoadLyrics(SampleLyricsFile(static_cast<int>(state.range(0))));
  PutCaretMidSheet(*Sheet(*window.form));
  QAction& shift = *window.form->findChild<QAction*>("ShiftTimes");
  for (auto _ : state) {
    window.prompts->shift_answers.push_back({10, app::ShiftScope::kAllLines});
    shift.trigger();
    Settle();
  }
}
BENCHMARK(BM_ShiftAllLines)->Arg(kLongSheet)->Unit(benchmark::kMillisecond);

void BM_SortByTime(benchmark::State& state) {
  const std::filesystem::path file = ReversedLyricsFile(static_cast<int>(state.range(0)));
  BenchWindow window;
  QAction& sort = *window.form->findChild<QAction*>("SortByTime");
  for (auto _ : state) {
    state.PauseTiming();
    window.LoadLyrics(file);
    PutCaretMidSheet(*Sheet(*window.form));
    state.ResumeTiming();
    sort.trigger();
    Settle();
  }
}
BENCHMARK(BM_SortByTime)->Arg(kLongSheet)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace app_bench
