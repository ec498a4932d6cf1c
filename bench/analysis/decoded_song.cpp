#include "bench/analysis/decoded_song.h"

#include <atomic>
#include <cstdint>
#include <span>

#include "analysis/sample_consumer.h"
#include "playback/decode_pipeline.h"

namespace bench {
namespace {

struct Collect : analysis::SampleConsumer {
  void Consume(std::span<const float> more) override { samples.insert(samples.end(), more.begin(), more.end()); }
  void Finish() override {}
  std::vector<float> samples;
};

}  // namespace

std::vector<float> DecodeSong(const std::filesystem::path& song) {
  Collect collect;
  const std::atomic<bool> never{false};
  playback::DecodePipeline(song.string()).Run(collect, never, [](std::int64_t, std::int64_t) {});
  return std::move(collect.samples);
}

}  // namespace bench
