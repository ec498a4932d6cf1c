#include "playback/playback_speed.h"

#include <gtest/gtest.h>

#include <limits>

namespace playback {
namespace {

struct SpeedStep {
  double from;
  double faster;
  double slower;
};

// Steps of 0.05 below 1x and 0.1 from 1x up, the ends held, and speeds off the
// grid going to the next grid speed in the direction asked.
const SpeedStep kSteps[] = {
    {0.25, 0.30, 0.25}, {0.30, 0.35, 0.25}, {0.95, 1.00, 0.90}, {1.00, 1.10, 0.95},
    {1.10, 1.20, 1.00}, {1.90, 2.00, 1.80}, {2.00, 2.00, 1.90}, {0.97, 1.00, 0.95},
    {1.03, 1.10, 1.00}, {0.26, 0.30, 0.25}, {1.99, 2.00, 1.90},
};

TEST(PlaybackSpeedTest, StepsOnTheGrid) {
  for (const SpeedStep& step : kSteps) {
    SCOPED_TRACE(step.from);
    const PlaybackSpeed speed = PlaybackSpeed::FromFactor(step.from);
    EXPECT_EQ(speed.Faster(), PlaybackSpeed::FromFactor(step.faster));
    EXPECT_EQ(speed.Slower(), PlaybackSpeed::FromFactor(step.slower));
  }
}

// Floating-point error never builds up: 35 steps down from 2x land on 0.25x
// exactly, and back up on 2x.
TEST(PlaybackSpeedTest, AWalkAcrossTheRangeEndsExactly) {
  PlaybackSpeed speed = PlaybackSpeed::FromFactor(2.0);
  int steps_down = 0;
  for (; speed.Hundredths() > PlaybackSpeed::kSlowestHundredths; ++steps_down) speed = speed.Slower();
  EXPECT_EQ(steps_down, 10 + 15);
  EXPECT_EQ(speed.Factor(), 0.25);
  for (int i = 0; i < steps_down; ++i) speed = speed.Faster();
  EXPECT_EQ(speed.Factor(), 2.0);
}

TEST(PlaybackSpeedTest, FactorsAreRoundedAndClamped) {
  EXPECT_EQ(PlaybackSpeed().Hundredths(), 100);
  EXPECT_TRUE(PlaybackSpeed().IsNormal());
  EXPECT_EQ(PlaybackSpeed::FromFactor(0.1 + 0.2 + 0.3).Hundredths(), 60);
  EXPECT_EQ(PlaybackSpeed::FromFactor(0.754).Hundredths(), 75);
  EXPECT_EQ(PlaybackSpeed::FromFactor(0.1).Hundredths(), 25);
  EXPECT_EQ(PlaybackSpeed::FromFactor(-1.0).Hundredths(), 25);
  EXPECT_EQ(PlaybackSpeed::FromFactor(8.0).Hundredths(), 200);
  EXPECT_TRUE(PlaybackSpeed::FromFactor(std::numeric_limits<double>::quiet_NaN()).IsNormal());
}

}  // namespace
}  // namespace playback
