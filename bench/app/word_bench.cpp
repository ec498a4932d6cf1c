// Word mode on a long sheet: one F2 press through the window, events processed
// so the editor's layout and repaint count; and one karaoke frame (the tick and
// a synchronous repaint of the view).

#include <QAction>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "app/preview/karaoke_view.h"
#include "bench/app/bench_window.h"
#include "bench/lyrics/sample_sheet.h"
#include "lyrics/clock_text.h"
#include "tests/app/window_controls.h"

namespace app_bench {

using app_test::Sheet;

namespace {

constexpr int kLongSheet = 100'000;

void Settle() { QCoreApplication::processEvents(); }

// Each press stamps the next unit of the caret line; a finished line hands
// over to the next one, so every press does a word-mode stamp.
void BM_WordModePress(benchmark::State& state) {
  BenchWindow window;
  window.LoadLyrics(SampleLyricsFile(kLongSheet));
  window.LoadSong(BenchSong());
  QPlainTextEdit& editor = *Sheet(*window.form);
  editor.setTextCursor(QTextCursor(editor.document()->findBlockByNumber(kLongSheet / 2)));
  editor.setFocus();
  window.form->findChild<QAction*>("WordMode")->setChecked(true);
  Settle();
  for (auto _ : state) {
    QTest::keyClick(&editor, Qt::Key_F2);
    Settle();
  }
}
BENCHMARK(BM_WordModePress)->Unit(benchmark::kMillisecond)->UseRealTime();

constexpr std::string_view kWords = "我们一起唱这首歌的词";

// A ten-character line timed 200 ms a character, then the next.
lyrics::SheetLines WordTimedSheet(int line_count) {
  lyrics::SheetLines lines;
  for (int i = 0; i < line_count; ++i) {
    const std::int64_t start_ms = i * 2'000LL;
    std::string line = "[" + lyrics::ClockText(start_ms) + "]";
    for (int unit = 0; unit <= 10; ++unit) {
      line += "<" + lyrics::ClockText(start_ms + unit * 200LL) + ">";
      if (unit < 10) line += kWords.substr(unit * 3, 3);
    }
    lines.push_back(line);
  }
  return lines;
}

void BM_KaraokeFrame(benchmark::State& state) {
  std::int64_t position_ms = 0;
  QWidget top;
  top.resize(1200, 200);
  auto* view = new app::KaraokeView(40, &top);
  view->setGeometry(0, 0, 1200, 200);
  top.show();
  view->Start(WordTimedSheet(1'000));
  Settle();
  for (auto _ : state) {
    position_ms = (position_ms + 33) % 2'000'000;
    view->Follow(position_ms);
    view->repaint();
  }
}
BENCHMARK(BM_KaraokeFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace app_bench
