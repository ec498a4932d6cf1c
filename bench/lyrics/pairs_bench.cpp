/*
 * Times the commands that work on lines belonging together: finding the roles of a whole sheet,
 * finding the group of one line, and pasting a translation. The first two run on groups of three
 * lines with equal tags, the paste on the single-language sample sheet. The sheets are const and
 * built before the loops, so every pass sees the same input.
 */
#include <string>

#include "bench/lyrics/sample_sheet.h"
#include "lyrics/line_pairs.h"
#include "lyrics/translation_lines.h"

namespace lyrics {
namespace {

// A bilingual sheet as NetEase gives it: original, translation, romanization
// at one time, a third of the lines each.
SheetLines BilingualSheet(std::int64_t line_count) {
  SheetLines lines;
  lines.reserve(static_cast<std::size_t>(line_count));
  for (std::int64_t i = 0; static_cast<std::int64_t>(lines.size()) < line_count; ++i) {
    const std::string tag = "[" + ClockText(i * 2'345) + "]";
    const std::string texts[] = {"君が好きだと叫びたい" + std::to_string(i), "好想大声说喜欢你",
                                 "kimi ga suki da to sakebitai"};
    for (const std::string& text : texts) {
      // The check cuts the last group short when the count is no multiple of three: 10,000 lines
      // are 3,333 full groups and one lone original.
      if (static_cast<std::int64_t>(lines.size()) < line_count) lines.push_back(tag + text);
    }
  }
  return lines;
}

void BM_LineRoles(benchmark::State& state) {
  const SheetLines sheet = BilingualSheet(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(LineRoles(sheet));
  state.SetComplexityN(state.range(0));
}

// One F2 press finds the caret line's group.
void BM_GroupAt(benchmark::State& state) {
  const SheetLines sheet = BilingualSheet(10'000);
  std::size_t line = 0;
  // A step of 7 shares no factor with 10,000, so the lookups reach every line before repeating, at
  // the start, middle and end of groups alike.
  for (auto _ : state) benchmark::DoNotOptimize(GroupAt(sheet, {}, line = (line + 7) % sheet.size()));
}

void BM_PasteTranslation(benchmark::State& state) {
  const SheetLines sheet = SampleSheet(state.range(0));
  std::string pasted;
  // One pasted line for each sheet line, so both inputs grow together.
  for (std::int64_t i = 0; i < state.range(0); ++i) pasted += "translated line " + std::to_string(i) + "\n";
  for (auto _ : state) benchmark::DoNotOptimize(WithPastedTranslation(sheet, {}, pasted));
  state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_LineRoles)->Apply(LineCounts);
BENCHMARK(BM_GroupAt);
BENCHMARK(BM_PasteTranslation)->Apply(LineCounts);

}  // namespace
}  // namespace lyrics
