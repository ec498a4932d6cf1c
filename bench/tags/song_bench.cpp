// Lyrics written into a 10 MB MP3 and a 30 MB FLAC, copy, check, flush and
// rename included, and read as a song loads. Goal: each under 100 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tags/song_tags.h"
#include "tests/tags/song_fixtures.h"

namespace {

namespace fs = std::filesystem;

struct BenchSong {
  const char* kind;  // an extension of fixtures::kSongKinds
  double seconds;    // of noise, for the size
};
// 320 kb/s MP3 and near-incompressible FLAC.
constexpr BenchSong kSongs[] = {{"mp3", 250}, {"flac", 245}};

// The songs' folder, removed at exit.
struct BenchFolder {
  BenchFolder() { fs::create_directories(path); }
  ~BenchFolder() { fs::remove_all(path); }
  const fs::path path = fs::temp_directory_path() / ("tags_bench_" + std::to_string(::getpid()));
} bench_folder;

// Made once per run.
const fs::path& Song(int index) {
  static fs::path songs[std::size(kSongs)];
  fs::path& song = songs[index];
  if (song.empty()) {
    for (const auto& kind : tags::fixtures::kSongKinds) {
      if (std::string(kind.extension) != kSongs[index].kind) continue;
      tags::fixtures::SongKind big = kind;
      if (big.extension == std::string("mp3")) big.codec = "-c:a libmp3lame -b:a 320k";
      song = tags::fixtures::MakeNoiseSong(bench_folder.path, big, kSongs[index].seconds, "song");
      break;
    }
  }
  return song;
}

// A sheet of 60 timed lines.
std::string Lyrics() {
  std::string lrc = "[ti:标题]\r\n[ar:歌手]\r\n[al:专辑]\r\n[by:]\r\n";
  for (int line = 0; line < 60; ++line) {
    lrc += "[0" + std::to_string(line / 20) + ":" + std::to_string(10 + line % 20 * 2) + ".00]第" +
           std::to_string(line) + "行歌词，足够长的一行\r\n";
  }
  return lrc;
}

void BM_EmbedLyrics(benchmark::State& state) {
  const fs::path& song = Song(static_cast<int>(state.range(0)));
  const tags::LyricsToEmbed lyrics{Lyrics(), {"标题", "歌手", "专辑"}};
  for (auto _ : state) tags::EmbedLyrics(song, lyrics, {});
  state.SetLabel(std::to_string(fs::file_size(song) >> 20) + " MiB " + kSongs[state.range(0)].kind);
}
BENCHMARK(BM_EmbedLyrics)->DenseRange(0, std::size(kSongs) - 1)->Unit(benchmark::kMillisecond);

void BM_ReadOnSongLoad(benchmark::State& state) {
  const fs::path& song = Song(static_cast<int>(state.range(0)));
  tags::EmbedLyrics(song, {Lyrics(), {}}, {});
  for (auto _ : state) benchmark::DoNotOptimize(tags::ReadSongTags(song));
  state.SetLabel(std::to_string(fs::file_size(song) >> 20) + " MiB " + kSongs[state.range(0)].kind);
}
BENCHMARK(BM_ReadOnSongLoad)->DenseRange(0, std::size(kSongs) - 1)->Unit(benchmark::kMillisecond);

}  // namespace
