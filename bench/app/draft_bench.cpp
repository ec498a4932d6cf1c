// A recovery draft of a long sheet (1,000 lines) and an absurd one (100,000):
// what writing it costs the GUI thread (the snapshot and the hand-off; typing
// and stamping wait for no more), and the whole write on the writer's thread
// for comparison. And the offer of a draft left behind, up to one of about
// 60 MB: the longest the GUI thread is held before the question comes.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <fstream>

#include "app/drafts/draft_keeper.h"
#include "app/drafts/draft_offer.h"
#include "app/base/qt_compat.h"
#include "app/sheet/sheet_text.h"
#include "app/sheet/unsaved_changes.h"
#include "bench/app/bench_window.h"
#include "bench/lyrics/sample_sheet.h"

namespace app_bench {
namespace {

void BM_DraftWrite(benchmark::State& state) {
  QPlainTextEdit editor;
  app::LoadSheet(editor, lyrics::SampleSheet(state.range(0)));
  editor.setTextCursor(QTextCursor(editor.document()->findBlockByNumber(editor.blockCount() / 2)));
  std::array<QLineEdit, 4> fields;
  app::UnsavedChanges changes(editor, {&fields[0], &fields[1], &fields[2], &fields[3]}, nullptr);
  changes.MarkUnsaved();
  const app::DraftKeeping keeping{std::filesystem::path(ScratchDir().path().toStdString()) / "drafts",
                                    std::chrono::hours(1)};
  app::DraftKeeper keeper(keeping, changes, [&] {
    return app::DraftSnapshot{editor.document()->toRawText(), {}, {}, lyrics::TextEncoding::kUtf8, {}, {},
                              editor.textCursor().blockNumber()};
  });
  bool written = false;
  QObject::connect(&keeper, &app::DraftKeeper::DraftWritten, [&] { written = true; });
  QElapsedTimer whole;
  double whole_ms = 0;
  for (auto _ : state) {
    written = false;
    whole.start();
    keeper.WriteNow();
    state.PauseTiming();
    while (!written) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    whole_ms += static_cast<double>(whole.nsecsElapsed()) / 1e6;
    state.ResumeTiming();
  }
  state.counters["whole_write_ms"] = whole_ms / static_cast<double>(state.iterations());
  if (!std::filesystem::exists(keeper.Store().DraftPath())) state.SkipWithError("no draft written");
}
BENCHMARK(BM_DraftWrite)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_DraftOffer(benchmark::State& state) {
  const std::filesystem::path folder = std::filesystem::path(ScratchDir().path().toStdString()) / "offered";
  lyrics::Draft draft;
  draft.lines = lyrics::SampleSheet(state.range(0));
  const std::string text = lyrics::DraftText(draft);
  double longest_stall_ms = 0;
  double to_question_ms = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "1-left.draft", std::ios::binary) << text;
    app::DraftStore store(folder);
    app_test::ScriptedPrompts prompts;  // answers Cancel: the draft stays
    app::DraftOffer offer(store, prompts, nullptr);
    QElapsedTimer since_tick;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
      longest_stall_ms = std::max(longest_stall_ms, static_cast<double>(since_tick.restart()));
    });
    ticks.start(1);
    since_tick.start();
    QElapsedTimer whole;
    whole.start();
    state.ResumeTiming();
    offer.Start();
    while (prompts.questions.empty()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    to_question_ms += static_cast<double>(whole.nsecsElapsed()) / 1e6;
  }
  state.counters["text_mb"] = static_cast<double>(text.size()) / 1e6;
  state.counters["longest_gui_stall_ms"] = longest_stall_ms;
  state.counters["to_question_ms"] = to_question_ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DraftOffer)->Arg(1'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace app_bench
