// What a song brings when it loads: its tags read, the header filled and 100
// lines of its lyrics loaded into the empty sheet, on the GUI thread. Goal:
// under 100 ms on a 10 MB song.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/base/qt_compat.h"
#include "app/base/settings.h"
#include "app/sheet/sheet_text.h"
#include "app/sheet/unsaved_changes.h"
#include "app/song_tags/song_tag_commands.h"
#include "bench/app/bench_window.h"
#include "lyrics/clock_text.h"
#include "tests/tags/song_fixtures.h"

namespace app_bench {
namespace {

std::filesystem::path SongWithLyrics(const tags::fixtures::SongKind& kind, double seconds) {
  std::filesystem::path song =
      tags::fixtures::MakeNoiseSong(ScratchDir().path().toStdString(), kind, seconds, "tagged");
  std::string lrc = "[ti:晴天]\r\n[ar:周杰伦]\r\n";
  for (int i = 0; i < 100; ++i) lrc += "[" + lyrics::ClockText(i * 2'000) + "]第" + std::to_string(i) + "行歌词\r\n";
  tags::EmbedLyrics(song, {lrc, {"晴天", "周杰伦", "叶惠美"}}, {});
  return song;
}

// range(0): 0 a 10 MB MP3 (USLT and SYLT), 1 a 10 MB M4A (©lyr).
void BM_SongTagsOnLoad(benchmark::State& state) {
  const bool m4a = state.range(0) == 1;
  const std::filesystem::path song =
      SongWithLyrics(tags::fixtures::kSongKinds[m4a ? 7 : 0], m4a ? 600.0 : 830.0);
  QPlainTextEdit sheet;
  QLineEdit artist, title, album, editor;
  QStatusBar status_bar;
  app::UnsavedChanges unsaved(sheet, {&artist, &title, &album, &editor}, nullptr);
  app_test::ScriptedPrompts prompts;
  app::Settings settings;
  app::SongTagCommands::Sheet hooks{[&] { return app::IsSheetEmpty(sheet); },
                                    [] { return lyrics::LrcHeader{}; },
                                    [] { return lyrics::SheetLines{}; },
                                    [&](const lyrics::LoadedLyrics& loaded) { app::LoadSheet(sheet, loaded.lines); },
                                    [] { return true; }};
  app::SongTagCommands commands(app::SongHeaderFields(artist, title, album, unsaved), hooks, prompts, settings,
                                status_bar, nullptr);
  const QString path = app::ToQt(song.string());
  for (auto _ : state) {
    state.PauseTiming();
    sheet.clear();
    state.ResumeTiming();
    commands.SongOpened(path);
  }
  if (sheet.blockCount() != 100) state.SkipWithError("the lyrics did not load");
  state.SetLabel(std::to_string(std::filesystem::file_size(song) >> 20) + " MiB " + (m4a ? "m4a" : "mp3"));
}
BENCHMARK(BM_SongTagsOnLoad)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace app_bench
