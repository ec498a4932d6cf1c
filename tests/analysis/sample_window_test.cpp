/*
 * Runs one 100-sample stream through a SampleWindow for several skip, limit and block sizes. The
 * window hands what it lets through to a collecting consumer, whose contents are then compared
 * with the same range cut directly from the stream.
 */
#include "analysis/sample_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace analysis {
namespace {

class Collected : public SampleConsumer {
 public:
  // Appends in arrival order, so a lost, repeated or reordered sample breaks the later vector
  // comparison.
  void Consume(const SampleBlock& block) override {
    mid_.insert(mid_.end(), block.mid.begin(), block.mid.end());
    side_.insert(side_.end(), block.side.begin(), block.side.end());
  }
  void Finish() override { finished_ = true; }

  std::vector<float> mid_;
  std::vector<float> side_;
  bool finished_ = false;
};

// Whatever the decoder's block sizes, exactly the samples [skip, skip + limit)
// of the stream come through, in order.
TEST(SampleWindowTest, PassesOnExactlyTheWindow) {
  const struct {
    const char* name;
    std::int64_t skip;
    std::int64_t limit;
    std::size_t block;
  } cases[] = {
      {"skip inside the first block", 3, SampleWindow::kNoLimit, 10},
      {"skip across blocks, limit inside one", 25, 17, 10},
      {"skip and limit on block edges", 20, 30, 10},
      {"one sample a block", 4, 5, 1},
      {"skip past the stream", 200, SampleWindow::kNoLimit, 7},
      {"no room at all", 0, 0, 10},
  };
  std::vector<float> stream(100);
  std::vector<float> side(100);
  for (std::size_t i = 0; i < stream.size(); ++i) {
    stream[i] = static_cast<float>(i);
    // Negated, so mid and side samples swapped on the way would show.
    side[i] = -static_cast<float>(i);
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Collected collected;
    SampleWindow window(collected, c.skip);
    window.SetLimit(c.limit);
    for (std::size_t at = 0; at < stream.size(); at += c.block) {
      const std::size_t size = std::min(c.block, stream.size() - at);
      window.Consume({.mid = std::span(stream).subspan(at, size), .side = std::span(side).subspan(at, size)});
    }
    window.Finish();
    // Clamped so that skip 200 gives an empty range at the end of the stream, not an iterator past
    // it.
    const auto first = std::min<std::size_t>(static_cast<std::size_t>(c.skip), stream.size());
    // Skip 25 with limit 17 gives 25 to 42, end excluded. Capping the limit at 1000, beyond the
    // stream's length, keeps a huge one from overflowing the sum.
    const auto last = std::min<std::size_t>(stream.size(), first + static_cast<std::size_t>(std::min<std::int64_t>(c.limit, 1000)));
    EXPECT_EQ(collected.mid_, std::vector<float>(stream.begin() + first, stream.begin() + last));
    EXPECT_EQ(collected.side_, std::vector<float>(side.begin() + first, side.begin() + last));
    // A limit of 0 counts as full with nothing passed on.
    EXPECT_EQ(window.Full(), c.limit != SampleWindow::kNoLimit && last - first == static_cast<std::size_t>(c.limit));
    EXPECT_TRUE(collected.finished_);
  }
}

}  // namespace
}  // namespace analysis
