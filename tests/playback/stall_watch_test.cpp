/*
 * Feeds StallWatch made-up positions and times, so two seconds of playing are judged without
 * waiting for them. A table of position functions covers standing still, looping and several
 * speeds; a second test checks that a restart discards the time gathered so far.
 */
#include "playback/stall_watch.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace playback {
namespace {

using namespace std::chrono_literals;
using Verdict = StallWatch::Verdict;

// One way a player's position may move with wall time. After 2000 ms the quarter-speed case has
// reached 500, while the 190 ms loop is back at 100 and counts as stalled.
struct Playing {
  const char* name;
  std::int64_t (*position_ms_at)(std::int64_t wall_ms);
  Verdict verdict;
};

// Positions read ten times a second, as they might come from the player.
const Playing kCases[] = {
    {"standing at 0", [](std::int64_t) -> std::int64_t { return 0; }, Verdict::kStalled},
    {"looping over its first 190 ms", [](std::int64_t wall_ms) { return wall_ms % 190; },
     Verdict::kStalled},
    {"normal speed", [](std::int64_t wall_ms) { return 30'000 + wall_ms; }, Verdict::kPlaying},
    {"quarter speed", [](std::int64_t wall_ms) { return wall_ms / 4; }, Verdict::kPlaying},
    {"looping at the end of the song",
     [](std::int64_t wall_ms) { return (6'900 + wall_ms) % 7'000; }, Verdict::kPlaying},
};

TEST(StallWatchTest, JudgesEachTwoSecondsOfPlaying) {
  for (const Playing& playing : kCases) {
    SCOPED_TRACE(playing.name);
    StallWatch watch;
    const auto start = StallWatch::Clock::now();
    // Twenty readings, at 0 to 1900 ms, must stay undecided; the one at 2000 completes the
    // stretch.
    for (std::int64_t wall_ms = 0; wall_ms < 2000; wall_ms += 100) {
      EXPECT_EQ(watch.Observe(playing.position_ms_at(wall_ms), start + std::chrono::milliseconds(wall_ms)),
                Verdict::kWatching);
    }
    EXPECT_EQ(watch.Observe(playing.position_ms_at(2000), start + 2000ms), playing.verdict);
  }
}

TEST(StallWatchTest, RestartBeginsANewTwoSeconds) {
  StallWatch watch;
  const auto start = StallWatch::Clock::now();
  watch.Observe(0, start);
  watch.Observe(0, start + 1500ms);
  watch.Restart();
  // This is 2.5 s after the very first reading, yet gives no verdict, since the restart makes it
  // the first of a new stretch. The stretch after it runs from 4500 to 6500.
  EXPECT_EQ(watch.Observe(0, start + 2500ms), Verdict::kWatching);
  EXPECT_EQ(watch.Observe(0, start + 4500ms), Verdict::kStalled);
  EXPECT_EQ(watch.Observe(1000, start + 5500ms), Verdict::kWatching);
  EXPECT_EQ(watch.Observe(2000, start + 6500ms), Verdict::kPlaying);
}

}  // namespace
}  // namespace playback
