#include <benchmark/benchmark.h>

#include <string>

#include "lyrics/clock_text.h"
#include "lyrics/line_pairs.h"
#include "lyrics/romanization_lines.h"
#include "romanization/romanizer.h"

namespace romanization {
namespace {

// Timed Chinese lines of ten characters from 3,000 distinct ones (a song has
// a few hundred), with a Latin word: every character costs ICU once.
lyrics::SheetLines ChineseSheet(std::int64_t line_count) {
  constexpr char32_t kFirst = 0x4E00;
  constexpr std::int64_t kDistinct = 3'000;
  lyrics::SheetLines lines;
  for (std::int64_t i = 0; i < line_count; ++i) {
    std::string line = "[" + lyrics::ClockText(i * 2'345) + "]";
    for (std::int64_t j = 0; j < 10; ++j) {
      const auto c = static_cast<char32_t>(kFirst + ((i * 10 + j) * 7) % kDistinct);
      line += static_cast<char>(0xE0 | (c >> 12));
      line += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      line += static_cast<char>(0x80 | (c & 0x3F));
      if (j == 4) line += "，baby ";
    }
    lines.push_back(line);
  }
  return lines;
}

// What 编辑 → 生成拼音 does: find the groups, and add a pinyin line under
// each, with a Romanizer made for the run. ICU's first Han-Latin of the
// process is made before timing (BM_FirstRomanizer measures it).
void BM_PairsAndPinyin(benchmark::State& state) {
  const lyrics::SheetLines sheet = ChineseSheet(state.range(0));
  { Romanizer warm_up(ToneStyle::kMarks); }
  for (auto _ : state) {
    Romanizer romanizer(ToneStyle::kMarks);
    const Reading reading = ReadingOf(sheet);
    benchmark::DoNotOptimize(lyrics::WithRomanization(
        sheet, {}, [&](std::string_view words) { return romanizer.Line(words, reading); }, false));
  }
}

void BM_FirstRomanizer(benchmark::State& state) {
  for (auto _ : state) Romanizer romanizer(ToneStyle::kNumbers);
}

BENCHMARK(BM_FirstRomanizer)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PairsAndPinyin)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace romanization
