#include <string>

#include "bench/lyrics/sample_sheet.h"
#include "lyrics/inline_tags.h"
#include "lyrics/karaoke.h"
#include "lyrics/word_timing.h"

namespace lyrics {
namespace {

// A2 lines timed per character, as word mode writes them: "[00:12.30]<00:12.30>第<00:12.50>1...".
SheetLines WordTimedSheet(std::int64_t line_count) {
  const std::string words[] = {"我", "们", "一", "起", "唱 ", "la ", "la ", "la"};
  SheetLines lines;
  lines.reserve(static_cast<std::size_t>(line_count));
  for (std::int64_t i = 0; i < line_count; ++i) {
    std::int64_t ms = i * 2'345;
    std::string line = "[" + ClockText(ms) + "]";
    for (const std::string& word : words) {
      line += InlineStampText(ms, InlineSyntax::kA2) + word;
      ms += 210;
    }
    lines.push_back(line + InlineStampText(ms, InlineSyntax::kA2));
  }
  return lines;
}

// Reading every line's tags and writing it in the other syntax and back.
void BM_ParseAndFormatWordTimedSheet(benchmark::State& state) {
  const SheetLines sheet = WordTimedSheet(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(DetectInlineSyntax(sheet));
    for (const std::string& line : sheet) {
      benchmark::DoNotOptimize(
          WithInlineSyntax(WithInlineSyntax(line, InlineSyntax::kEsLyric), InlineSyntax::kA2));
    }
  }
  state.SetComplexityN(state.range(0));
}

void BM_PlainExport(benchmark::State& state) {
  const SheetLines sheet = WordTimedSheet(state.range(0));
  for (auto _ : state) {
    for (const std::string& line : sheet) benchmark::DoNotOptimize(WithoutInlineTags(line));
  }
  state.SetComplexityN(state.range(0));
}

// One word-mode press on a line half timed.
void BM_StampWord(benchmark::State& state) {
  const std::string line = "[00:12.30]<00:12.30>我<00:12.50>们<00:12.70>一起唱 la la la";
  for (auto _ : state) {
    benchmark::DoNotOptimize(StampWord(line, InlineSyntax::kA2, line.size() - 12, 13'000));
  }
}

// What the karaoke preview does per repaint: the fill of the line being sung.
void BM_KaraokeFill(benchmark::State& state) {
  const KaraokeLine line = KaraokeOf(WordTimedSheet(1).front());
  std::int64_t position = 0;
  for (auto _ : state) benchmark::DoNotOptimize(FillAt(line, position = (position + 7) % 2'000));
}

BENCHMARK(BM_ParseAndFormatWordTimedSheet)->Apply(LineCounts);
BENCHMARK(BM_PlainExport)->Apply(LineCounts);
BENCHMARK(BM_StampWord);
BENCHMARK(BM_KaraokeFill);

}  // namespace
}  // namespace lyrics
