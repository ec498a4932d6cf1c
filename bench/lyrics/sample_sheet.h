#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "lyrics/clock_text.h"
#include "lyrics/lrc_file.h"

namespace lyrics {

// A timed sheet of the given number of lines, Chinese words with some Latin, as
// a GBK file would hold them.
inline SheetLines SampleSheet(std::int64_t line_count) {
  SheetLines lines;
  lines.reserve(static_cast<std::size_t>(line_count));
  for (std::int64_t i = 0; i < line_count; ++i) {
    lines.push_back("[" + ClockText(i * 2'345) + "]第" + std::to_string(i) +
                    "行歌词，我们一起唱 la la la");
  }
  return lines;
}

inline const LrcHeader kSampleHeader{"歌名", "歌手", "专辑", "编者"};

// The sizes that show whether the cost grows linearly with the line count.
inline void LineCounts(benchmark::internal::Benchmark* benchmark) {
  for (const std::int64_t lines : {12'500, 25'000, 50'000, 100'000}) benchmark->Arg(lines);
  benchmark->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
}

}  // namespace lyrics
