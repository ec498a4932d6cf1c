/*
 * Appends the blocks a decode run hands out to two growing sample vectors, and returns them once
 * the run comes back.
 */
#include "bench/analysis/decoded_song.h"

#include <atomic>
#include <cstdint>

#include "analysis/sample_consumer.h"
#include "playback/decode_pipeline.h"

namespace bench {
namespace {

struct Collect : analysis::SampleConsumer {
  void Consume(const analysis::SampleBlock& block) override {
    song.mid.insert(song.mid.end(), block.mid.begin(), block.mid.end());
    song.side.insert(song.side.end(), block.side.begin(), block.side.end());
  }
  void Finish() override {}
  DecodedSong song;
};

}  // namespace

DecodedSong DecodeSong(const std::filesystem::path& song) {
  Collect collect;
  const std::atomic<bool> never{false};
  playback::DecodePipeline(song.string()).Run(collect, never, [](std::int64_t, std::int64_t) {});
  // A member of a local isn't moved implicitly on return; without std::move both vectors would be
  // copied.
  return std::move(collect.song);
}

}  // namespace bench
