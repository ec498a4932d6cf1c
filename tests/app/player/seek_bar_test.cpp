// The seek bar: it follows the song, seeks where it is clicked or dragged to,
// and does not fight the user's hand.

#include <QLabel>
#include <QSlider>
#include <QTest>

#include "tests/app/window_fixture.h"

namespace app_test {
namespace {

class SeekBarTest : public WindowTest {
 protected:
  SeekBarTest()
      : slider_(*form_->findChild<QSlider*>("SeekSlider")), clock_(*form_->findChild<QLabel*>("SeekClock")) {}

  // The song is playing and its length is known.
  void LoadPlayingSong() {
    LoadSong(TestSong());
    ASSERT_TRUE(QTest::qWaitFor([this] { return slider_.maximum() > 0; }, 5'000));
  }

  QSlider& slider_;
  QLabel& clock_;
};

TEST_F(SeekBarTest, FollowsThePlayerAndReadsZeroAfterStop) {
  EXPECT_EQ(clock_.text(), "00:00.00 / 00:00.00  1×");
  EXPECT_FALSE(slider_.isEnabled());
  LoadPlayingSong();
  EXPECT_NEAR(slider_.maximum(), 20'000, 100);
  QTest::qWait(400);
  const int seen_ms = slider_.value();
  EXPECT_GT(seen_ms, 250);
  EXPECT_LE(seen_ms, form_->PositionMs());
  EXPECT_GE(seen_ms, form_->PositionMs() - 150);  // a tick is 50 ms
  EXPECT_TRUE(clock_.text().contains(" / 00:20.")) << clock_.text().toStdString();
  EXPECT_TRUE(clock_.text().endsWith("  1×")) << clock_.text().toStdString();

  Action("N21")->trigger();
  EXPECT_EQ(slider_.value(), 0);
  EXPECT_TRUE(clock_.text().startsWith("00:00.00 / ")) << clock_.text().toStdString();
}

TEST_F(SeekBarTest, AClickOnTheGrooveSeeksThere) {
  LoadPlayingSong();
  QTest::mouseClick(&slider_, Qt::LeftButton, Qt::NoModifier, QPoint(slider_.width() * 3 / 4, slider_.height() / 2));
  EXPECT_NEAR(form_->PositionMs(), 15'000, 1'000);
  EXPECT_NEAR(slider_.value(), form_->PositionMs(), 100);
  EXPECT_EQ(form_->PlayState(), 1);
  EXPECT_TRUE(prompts_->errors.empty());
}

// While the handle is held the ticks leave it alone and the clock shows where
// the song will go; the release seeks there. Paused, a seek stays paused.
TEST_F(SeekBarTest, ADraggedHandleStaysWhereTheUserHoldsItAndSeeksOnRelease) {
  LoadPlayingSong();
  slider_.setSliderDown(true);
  slider_.setSliderPosition(12'340);
  QTest::qWait(300);
  EXPECT_EQ(slider_.sliderPosition(), 12'340);
  EXPECT_TRUE(clock_.text().startsWith("00:12.34 / ")) << clock_.text().toStdString();
  EXPECT_LT(form_->PositionMs(), 2'000);
  slider_.setSliderDown(false);
  EXPECT_NEAR(form_->PositionMs(), 12'340, 100);

  Action("N20")->trigger();
  slider_.setSliderDown(true);
  slider_.setSliderPosition(3'000);
  slider_.setSliderDown(false);
  EXPECT_EQ(form_->PlayState(), 0);
  EXPECT_NEAR(form_->PositionMs(), 3'000, 50);
  EXPECT_TRUE(clock_.text().startsWith("00:03.00 / ")) << clock_.text().toStdString();
}

}  // namespace
}  // namespace app_test
