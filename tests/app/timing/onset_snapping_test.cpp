// Snapping stamps to onsets in the window: a stamp with the stored lag taken
// off lands on a near onset of the song, and only while the switch is on, the
// song's analysis is done and an onset lies within reach (80 ms for a user
// whose spread is not measured); word stamps alike; the voice wins over a
// drum hit nearer the stamp.

#include <QAction>
#include <QTest>

#include <filesystem>
#include <vector>

#include "app/timing/onset_snapping.h"
#include "app/base/settings.h"
#include "app/waveform/waveform_view.h"
#include "lyrics/inline_tags.h"
#include "lyrics/tag_positions.h"
#include "tests/app/window_fixture.h"
#include "tests/playback/audio_fixtures.h"
#include "tests/playback/voice_fixture.h"
#include "tests/app/window_controls.h"

namespace app_test {
namespace {

constexpr std::int64_t kLagMs = 200;
// Tone bursts whose onsets are found within a few ms. A press at 3 s less the lag
// comes 60 ms before the first; at 6 s none is within reach (a burst's end
// sounds no onset, as silence follows).
constexpr int kOnsetMs = 2'860;
const std::vector<int> kBurstsMs = {kOnsetMs, 5'500, 9'000};
// The onset as detected, then written to the hundredth.
constexpr double kOnsetToleranceMs = 15;

class OnsetSnappingTest : public OwnSettingsWindowTest {
 protected:
  OnsetSnappingTest() {
    app::Settings().SetNumber("calibration/lag_ms", kLagMs);
    OpenWindow();
    SetSheet("一\n二\n三\n四");
  }

  QAction* Switch() const { return form_->findChild<QAction*>("SnapToOnsets"); }
  void SetSwitch(bool on) {
    if (Switch()->isChecked() != on) Switch()->trigger();
  }
  const app::OnsetSnapping& Snapping() const { return *form_->findChild<app::OnsetSnapping*>("OnsetSnapping"); }

  std::filesystem::path BurstSong(const char* name) const {
    std::filesystem::path song = TempPath(name);
    playback::fixtures::WriteToneBurstsWav(song, kBurstsMs, 100, 10'000);
    return song;
  }

  void WaitForAnalysis() {
    ASSERT_TRUE(QTest::qWaitFor([this] { return Waveform(*form_)->PeaksComplete(); }, 10'000));
  }

  // Paused at 3 s.
  void PauseAtThreeSeconds() {
    Action("N20")->trigger();
    Action("N10002")->trigger();  // back to the start, wherever the pause came
    Action("N10001")->trigger();
  }

  // F2 on the caret line; the time of the tag it wrote.
  std::int64_t StampMs() {
    const int line = CaretLine();
    Press(Qt::Key_F2);
    return lyrics::LeadingTagPositions(SheetLines().at(line).toStdString()).at(0).time_ms;
  }

};

TEST_F(OnsetSnappingTest, AStampMovesOntoANearOnsetOnlyWhileOn) {
  LoadSong(BurstSong("bursts.wav"));
  PauseAtThreeSeconds();
  WaitForAnalysis();
  SetSwitch(false);
  EXPECT_EQ(StampMs(), 2'800);

  SetSwitch(true);
  EXPECT_NEAR(static_cast<double>(StampMs()), kOnsetMs, kOnsetToleranceMs);
  ASSERT_TRUE(Snapping().LastSnap().has_value());
  EXPECT_EQ(Snapping().LastSnap()->from_ms, 2'800);

  Action("N10001")->trigger();
  EXPECT_EQ(StampMs(), 5'800);
  EXPECT_FALSE(Snapping().LastSnap().has_value());
}

// Word mode's stamps take their time from the same clock as line stamps.
TEST_F(OnsetSnappingTest, AWordStampSnapsToo) {
  LoadSong(BurstSong("bursts.wav"));
  PauseAtThreeSeconds();
  WaitForAnalysis();
  SetSwitch(true);
  form_->findChild<QAction*>("WordMode")->trigger();
  Press(Qt::Key_F2);
  const std::string line = SheetLines().at(0).toStdString();
  const lyrics::WordTags tags = lyrics::ReadWordTags(line);
  ASSERT_EQ(tags.inline_tags.size(), 1u) << line;
  EXPECT_NEAR(static_cast<double>(tags.inline_tags[0].ms), kOnsetMs, kOnsetToleranceMs) << line;
}

// No event is handled between the load and the stamp, so the new song's
// analysis cannot have reported; the old song's onsets must not stand in.
TEST_F(OnsetSnappingTest, UntilTheSongsAnalysisIsDoneAStampStays) {
  SetSwitch(true);
  LoadSong(BurstSong("first.wav"));
  WaitForAnalysis();
  LoadSong(BurstSong("second.wav"));
  PauseAtThreeSeconds();
  EXPECT_EQ(StampMs(), 2'800);

  WaitForAnalysis();
  EXPECT_NEAR(static_cast<double>(StampMs()), kOnsetMs, kOnsetToleranceMs);
}

TEST_F(OnsetSnappingTest, TheSwitchStartsAtItsDefaultAndSurvivesARestart) {
  EXPECT_EQ(Switch()->isChecked(), app::OnsetSnapping::kOnByDefault);
  Switch()->trigger();
  OpenWindow();
  EXPECT_NE(Switch()->isChecked(), app::OnsetSnapping::kOnByDefault);
  Switch()->trigger();
  OpenWindow();
  EXPECT_EQ(Switch()->isChecked(), app::OnsetSnapping::kOnByDefault);
}

// The voice's first sound 45 ms after the stamp, a loud kick with a click
// 15 ms before it, panned hard right: the nearest onset is the kick, the
// stamp takes the voice.
TEST_F(OnsetSnappingTest, AStampSnapsToTheVoiceNotTheKick) {
  constexpr int kVoiceMs = 2'845;
  const std::filesystem::path song = TempPath("voice_and_kick.wav");
  playback::fixtures::WriteVoiceAndKickWav(song, kVoiceMs, kVoiceMs - 60, 6'000);
  LoadSong(song);
  PauseAtThreeSeconds();
  WaitForAnalysis();
  SetSwitch(true);
  EXPECT_NEAR(static_cast<double>(StampMs()), kVoiceMs, kOnsetToleranceMs);
}

}  // namespace
}  // namespace app_test
