/*
 * Times parsing, loading and saving of the sample sheet, each in UTF-8 and GB18030, over the line
 * counts of LineCounts. The input is built before the timed loop, so generating and encoding the
 * lines stay out of the figures. Parsing works on bytes in memory, while loading and saving go
 * through a file in the temp directory, so their times include file access.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "bench/lyrics/sample_sheet.h"
#include "lyrics/text_encoding.h"

namespace lyrics {
namespace {

namespace fs = std::filesystem;

std::string SampleFileBytes(benchmark::State& state, TextEncoding encoding) {
  return EncodeText(LrcText(kSampleHeader, SampleSheet(state.range(0)), std::nullopt), encoding);
}

// A file in a directory of its own, removed when the benchmark ends.
class ScratchFile {
 public:
  // The process id keeps parallel runs apart. Two objects alive in one process would share the
  // directory, and the first destroyed would remove it for both.
  ScratchFile() : dir_(fs::temp_directory_path() / ("lyrics_bench_" + std::to_string(::getpid()))) {
    fs::create_directories(dir_);
  }
  // A copy's destructor would delete the directory while the original still uses it.
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;
  ~ScratchFile() { fs::remove_all(dir_); }
  fs::path path() const { return dir_ / "sample.lrc"; }

 private:
  fs::path dir_;
};

void BM_ParseLyrics(benchmark::State& state, TextEncoding encoding) {
  const std::string bytes = SampleFileBytes(state, encoding);
  for (auto _ : state) benchmark::DoNotOptimize(ParseLyrics(bytes));
  state.SetComplexityN(state.range(0));
  // Counts encoded bytes, so the two encodings differ in size for the same lines: a common Chinese
  // character takes three bytes in UTF-8 and two in GB18030.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void BM_LoadLyricsFile(benchmark::State& state, TextEncoding encoding) {
  const ScratchFile file;
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // first load.
  std::ofstream(file.path(), std::ios::binary) << SampleFileBytes(state, encoding);
  for (auto _ : state) benchmark::DoNotOptimize(LoadLyricsFile(file.path()));
  state.SetComplexityN(state.range(0));
}

void BM_SaveLrcFile(benchmark::State& state, TextEncoding encoding) {
  const ScratchFile file;
  const SheetLines sheet = SampleSheet(state.range(0));
  for (auto _ : state) SaveLrcFile(file.path(), kSampleHeader, sheet, encoding, SaveVariant::kPlain);
  state.SetComplexityN(state.range(0));
}

BENCHMARK_CAPTURE(BM_ParseLyrics, utf8, TextEncoding::kUtf8)->Apply(LineCounts);
BENCHMARK_CAPTURE(BM_ParseLyrics, gbk, TextEncoding::kGb18030)->Apply(LineCounts);
BENCHMARK_CAPTURE(BM_LoadLyricsFile, utf8, TextEncoding::kUtf8)->Apply(LineCounts);
BENCHMARK_CAPTURE(BM_LoadLyricsFile, gbk, TextEncoding::kGb18030)->Apply(LineCounts);
BENCHMARK_CAPTURE(BM_SaveLrcFile, utf8, TextEncoding::kUtf8)->Apply(LineCounts);
BENCHMARK_CAPTURE(BM_SaveLrcFile, gbk, TextEncoding::kGb18030)->Apply(LineCounts);

}  // namespace
}  // namespace lyrics
