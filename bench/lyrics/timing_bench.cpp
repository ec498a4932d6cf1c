/*
 * Times the timing commands without a window: a nudge of one line, a shift of all lines, a sort,
 * and building the sync timeline. Sort and timeline get stamps out of order with untagged lines
 * between them. Shift and sort work on a copy made off the clock, so no pass starts from the
 * result of the last.
 */
#include <string>

#include "bench/lyrics/sample_sheet.h"
#include "lyrics/sync_timeline.h"
#include "lyrics/tag_timing.h"

namespace lyrics {
namespace {

// One press of nudge on the middle line of the sheet.
void BM_NudgedLine(benchmark::State& state) {
  const SheetLines sheet = SampleSheet(state.range(0));
  const std::string& line = sheet[sheet.size() / 2];
  for (auto _ : state) benchmark::DoNotOptimize(NudgedLine(line, -100));
}

void BM_ShiftTimesAll(benchmark::State& state) {
  const SheetLines sheet = SampleSheet(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    SheetLines lines = sheet;
    state.ResumeTiming();
    benchmark::DoNotOptimize(ShiftTimes(lines, 1'230));
  }
  state.SetComplexityN(state.range(0));
}

// Stamps out of order (a fixed permutation), each followed by an untagged line.
SheetLines ShuffledSheet(std::int64_t line_count) {
  // Half the count, as each stamped line brings an untagged one; an odd count gives one line
  // fewer.
  SheetLines lines = SampleSheet(line_count / 2);
  SheetLines shuffled;
  shuffled.reserve(static_cast<std::size_t>(line_count));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // 7,919 is prime and does not divide the sizes used here, so each stamped line appears exactly
    // once. With 6,250 of them the picks run 0, 1,669, 3,338.
    shuffled.push_back(lines[(i * 7'919) % lines.size()]);
    shuffled.emplace_back("untagged line below");
  }
  return shuffled;
}

void BM_SortByTime(benchmark::State& state) {
  const SheetLines sheet = ShuffledSheet(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    // Without the copy, passes after the first could be handed lines already in order.
    SheetLines lines = sheet;
    state.ResumeTiming();
    benchmark::DoNotOptimize(SortByTime(lines));
  }
  state.SetComplexityN(state.range(0));
}

void BM_SyncTimelineBuild(benchmark::State& state) {
  const SheetLines sheet = ShuffledSheet(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(SyncTimeline(sheet));
  state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_NudgedLine)->Arg(100'000);
BENCHMARK(BM_ShiftTimesAll)->Apply(LineCounts);
BENCHMARK(BM_SortByTime)->Apply(LineCounts);
BENCHMARK(BM_SyncTimelineBuild)->Apply(LineCounts);

}  // namespace
}  // namespace lyrics
