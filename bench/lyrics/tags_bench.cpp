/*
 * Times tag removal over whole sheets, once as the command run on an in-memory editor and once as
 * the bare string function called line by line.
 */
#include "bench/lyrics/sample_sheet.h"
#include "lyrics/tag_commands.h"
#include "lyrics/time_tag.h"
#include "tests/lyrics/memory_sheet_editor.h"

namespace lyrics {
namespace {

void BM_ClearAllTags(benchmark::State& state) {
  const SheetLines sheet = SampleSheet(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    // A fresh editor for each pass, built off the clock; otherwise later passes would clear a
    // sheet already without tags.
    MemorySheetEditor editor(sheet);
    state.ResumeTiming();
    ClearAllTags(editor);
    benchmark::DoNotOptimize(editor);
  }
  state.SetComplexityN(state.range(0));
}

void BM_WithoutLeadingTimeTags(benchmark::State& state) {
  const SheetLines sheet = SampleSheet(state.range(0));
  for (auto _ : state) {
    for (const std::string& line : sheet) benchmark::DoNotOptimize(WithoutLeadingTimeTags(line));
  }
  state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_ClearAllTags)->Apply(LineCounts);
BENCHMARK(BM_WithoutLeadingTimeTags)->Apply(LineCounts);

}  // namespace
}  // namespace lyrics
