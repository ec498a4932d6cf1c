// The lag calibration: the dialog's estimate from presses, the lag taken off
// stamps, the lag kept across a restart, presses refused that answer no click,
// and the song paused by the dialog.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>
#include <random>

#include "app/calibration/calibration_dialog.h"
#include "app/calibration/click_flash.h"
#include "lyrics/time_tag.h"
#include "tests/app/scripted_prompts.h"
#include "tests/app/window_fixture.h"
#include "tests/playback/no_sound_output.h"
#include "tests/app/window_controls.h"

namespace app_test {
namespace {

class CalibrationDialogTest : public ::testing::Test {
 protected:
  CalibrationDialogTest() {
    std::mt19937 random(7);
    dialog_ = std::make_unique<app::CalibrationDialog>(nullptr, prompts_, "fakesink sync=true",
                                                       kOldLagMs, app::RandomClickTrack(random));
    dialog_->show();
  }

  QString Result() const { return dialog_->findChild<QLabel*>("CalibrationResult")->text(); }

  static constexpr std::int64_t kOldLagMs = 120;
  ScriptedPrompts prompts_;
  std::unique_ptr<app::CalibrationDialog> dialog_;
};

// A press for every click but one, 190-210 ms late, and one slip nearly half
// a second late: the slip is dropped and the median offered.
TEST_F(CalibrationDialogTest, OffersTheMedianLagOfTheUsablePresses) {
  dialog_->StartMeasurement();
  const std::vector<std::int64_t>& clicks = dialog_->Track().click_ms;
  ASSERT_EQ(clicks.size(), 16U);
  for (std::size_t i = 1; i < clicks.size(); ++i) {
    const std::int64_t late_ms = i == 5 ? 480 : 190 + static_cast<std::int64_t>(i % 5) * 5;
    dialog_->RecordPress(clicks[i] + late_ms);
  }
  dialog_->FinishMeasurement();
  EXPECT_EQ(dialog_->LagMs(), 200);
  EXPECT_TRUE(Result().contains("测得延迟 200 ms")) << Result().toStdString();
  EXPECT_TRUE(Result().contains("14 次")) << Result().toStdString();
  EXPECT_TRUE(prompts_.errors.empty());
}

// Without an audio output the clicks cannot be heard, and the dialog says so
// beside its start button; with one it says nothing.
TEST(CalibrationDialogSound, SaysWhenTheClicksCannotBeHeard) {
  for (const bool output : {true, false}) {
    SCOPED_TRACE(output ? "an output" : "none");
    std::optional<playback::fixtures::NoSoundOutput> no_sound;
    if (!output) no_sound.emplace();
    ScriptedPrompts prompts;
    std::mt19937 random(7);
    app::CalibrationDialog dialog(nullptr, prompts, output ? "fakesink sync=true" : "autoaudiosink", 0,
                                  app::RandomClickTrack(random));
    dialog.StartMeasurement();
    EXPECT_EQ(dialog.findChild<QLabel*>("NoSoundNote")->isHidden(), output);
    EXPECT_TRUE(prompts.errors.empty());
  }
}

TEST_F(CalibrationDialogTest, FewerThanEightPressesKeepTheOldLag) {
  dialog_->StartMeasurement();
  for (int i = 0; i < 5; ++i) dialog_->RecordPress(dialog_->Track().click_ms[i] + 200);
  dialog_->FinishMeasurement();
  EXPECT_EQ(dialog_->LagMs(), kOldLagMs);
  EXPECT_TRUE(Result().contains("只有 5 次")) << Result().toStdString();
}

// Sixteen presses that answer nothing (the lag -63 ms, spread ±262 ms a user
// once got offered) and presses ahead of every click are refused with the
// reason, and the old lag stays.
TEST_F(CalibrationDialogTest, PressesThatAnswerNoClickAreRefused) {
  struct RefusalCase {
    const char* name;
    std::vector<std::int64_t> offsets_ms;
    const char* reason;
  };
  const RefusalCase cases[] = {
      {"unrelated", {-400, 350, -250, 120, 460, -60, 300, -480, 40, 220, -330, 410, -150, 90, -20, 280},
       "波动"},
      {"early", {-120, -110, -130, -125, -115, -120, -118, -122, -119, -121}, "早"},
  };
  for (const RefusalCase& refusal : cases) {
    SCOPED_TRACE(refusal.name);
    dialog_->StartMeasurement();
    const std::vector<std::int64_t>& clicks = dialog_->Track().click_ms;
    for (std::size_t i = 0; i < refusal.offsets_ms.size() && i < clicks.size(); ++i) {
      dialog_->RecordPress(clicks[i] + refusal.offsets_ms[i]);
    }
    dialog_->FinishMeasurement();
    EXPECT_EQ(dialog_->LagMs(), kOldLagMs);
    EXPECT_TRUE(Result().contains(refusal.reason)) << Result().toStdString();
  }
}

// Each click lights the mark, for a user who cannot hear them.
TEST_F(CalibrationDialogTest, AMarkFlashesOnEachClick) {
  auto* flash = dialog_->findChild<app::ClickFlash*>("ClickFlash");
  ASSERT_NE(flash, nullptr);
  dialog_->StartMeasurement();
  const std::int64_t second_click_ms = dialog_->Track().click_ms.at(1);
  EXPECT_TRUE(QTest::qWaitFor([&] { return flash->Flashes() >= 2; },
                              static_cast<int>(second_click_ms) + 5000));
  dialog_->FinishMeasurement();
}

// F2 and Space count where the clicks play: near the first click (at 1 s)
// both presses are usable; before Start nothing counts.
TEST_F(CalibrationDialogTest, F2AndSpaceCountAtThePlayersPosition) {
  QTest::keyClick(dialog_.get(), Qt::Key_F2);
  dialog_->StartMeasurement();
  QTest::qWait(900);
  QTest::keyClick(dialog_.get(), Qt::Key_F2);
  QTest::keyClick(dialog_.get(), Qt::Key_Space);
  dialog_->FinishMeasurement();
  EXPECT_TRUE(Result().contains("只有 2 次")) << Result().toStdString();
}

class LagWindowTest : public OwnSettingsWindowTest {
 protected:
  // Through the menu, answering the dialog as a user who types a lag.
  void CalibrateByTyping(int lag_ms) {
    QTimer::singleShot(0, [lag_ms] {
      auto* dialog = qobject_cast<app::CalibrationDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      dialog->findChild<QSpinBox*>("LagSpinBox")->setValue(lag_ms);
      dialog->accept();
    });
    form_->findChild<QAction*>("CalibrateLag")->trigger();
    // The offscreen platform gives the window back no activation.
    QApplication::setActiveWindow(form_.get());
    Sheet(*form_)->setFocus();
  }

  QLabel* LagNote() const { return form_->findChild<QLabel*>("LagNote"); }

  // The tag F2 gives on a song paused at 6 s, in ms. A paused seek may land a
  // hundredth off under load, so callers compare within a margin.
  std::int64_t StampMsAtSixSeconds() {
    LoadSong(TestSong());
    Action("N20")->trigger();  // pause
    Action("N10002")->trigger();  // back to the start, wherever the pause came
    Action("N10001")->trigger();
    Action("N10001")->trigger();
    SetSheet("这一行");
    Press(Qt::Key_F2);
    const std::string line = SheetLines().front().toStdString();
    EXPECT_TRUE(line.ends_with("]这一行")) << line;
    return lyrics::LeadingTimeTagMs(line).value_or(-1);
  }
};

TEST_F(LagWindowTest, AStoredLagComesOffEveryStampAndSurvivesARestart) {
  constexpr std::int64_t kMarginMs = 20;
  EXPECT_FALSE(LagNote()->isVisibleTo(form_.get()));
  EXPECT_NEAR(StampMsAtSixSeconds(), 6000, kMarginMs);

  CalibrateByTyping(200);
  EXPECT_TRUE(LagNote()->isVisibleTo(form_.get()));
  EXPECT_EQ(LagNote()->text(), "延迟补偿 200 ms");
  EXPECT_NEAR(StampMsAtSixSeconds(), 5800, kMarginMs);
  for (int step = 0; step < 10; ++step) form_->findChild<QAction*>("SpeedDown")->trigger();
  EXPECT_NEAR(StampMsAtSixSeconds(), 5900, kMarginMs);  // 200 ms of reaction at 0.5x

  OpenWindow();
  EXPECT_EQ(LagNote()->text(), "延迟补偿 200 ms");
  EXPECT_NEAR(StampMsAtSixSeconds(), 5800, kMarginMs);

  CalibrateByTyping(0);
  OpenWindow();
  EXPECT_FALSE(LagNote()->isVisibleTo(form_.get()));
}

// The song would mask the clicks: it pauses as the dialog opens, before Start,
// and stays so; the user resumes it when ready.
TEST_F(LagWindowTest, TheDialogPausesTheSongForGood) {
  LoadSong(TestSong());
  ASSERT_EQ(form_->PlayState(), 1);
  int state_on_opening = -1;
  int state_while_clicking = -1;
  QTimer::singleShot(0, [this, &state_on_opening, &state_while_clicking] {
    auto* dialog = qobject_cast<app::CalibrationDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    state_on_opening = form_->PlayState();
    dialog->StartMeasurement();
    state_while_clicking = form_->PlayState();
    dialog->FinishMeasurement();
    dialog->reject();
  });
  form_->findChild<QAction*>("CalibrateLag")->trigger();
  EXPECT_EQ(state_on_opening, 0);
  EXPECT_EQ(state_while_clicking, 0);
  EXPECT_EQ(form_->PlayState(), 0);
  EXPECT_TRUE(prompts_->errors.empty());
}

}  // namespace
}  // namespace app_test
