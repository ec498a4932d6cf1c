#include "analysis/sorted_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <deque>
#include <random>
#include <vector>

namespace analysis {
namespace {

// Sliding over values with many repeats (as the zeros of silence are), the
// running median is the one found anew at every step, for odd and even
// windows and while the window fills.
TEST(SortedWindowTest, RunningMedianIsTheMedianOfTheWindow) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> level(0, 5);
  for (const std::size_t width : {std::size_t{1}, std::size_t{4}, std::size_t{17}}) {
    SCOPED_TRACE(width);
    SortedWindow window;
    std::deque<float> kept;
    for (int step = 0; step < 500; ++step) {
      const auto value = static_cast<float>(level(random)) * 0.25F;
      window.Insert(value);
      kept.push_back(value);
      if (kept.size() > width) {
        window.Erase(kept.front());
        kept.pop_front();
      }
      std::vector<float> sorted(kept.begin(), kept.end());
      std::sort(sorted.begin(), sorted.end());
      ASSERT_EQ(window.Median(), sorted[sorted.size() / 2]) << step;
    }
  }
}

}  // namespace
}  // namespace analysis
