// The waveform view in the window: its markers follow the sheet, a dragged
// marker retimes exactly its tag as one undo step, clicks seek, and the media
// menu shows and hides it.

#include <QAction>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <fstream>
#include <vector>

#include "app/waveform/song_analysis_controller.h"
#include "app/waveform/tag_markers.h"
#include "app/waveform/waveform_painting.h"
#include "app/waveform/waveform_view.h"
#include "lyrics/tag_positions.h"
#include "tests/app/window_fixture.h"
#include "tests/playback/audio_fixtures.h"
#include "tests/app/window_controls.h"

namespace app_test {
namespace {

class WaveformTest : public WindowTest {
 protected:
  app::WaveformView& View() { return *Waveform(*form_); }

  QPoint DetailPoint(std::int64_t time_ms) {
    return {static_cast<int>(View().DetailAxis().X(time_ms)), View().DetailRect().center().y()};
  }

  void DragMarker(std::int64_t from_ms, std::int64_t to_ms) {
    QTest::mousePress(&View(), Qt::LeftButton, {}, DetailPoint(from_ms));
    QTest::mouseMove(&View(), DetailPoint(to_ms));
    QTest::mouseRelease(&View(), Qt::LeftButton, {}, DetailPoint(to_ms));
  }

  std::int64_t TagMs(int line, std::size_t tag_index) {
    const std::string text = SheetLines().at(line).toStdString();
    return lyrics::LeadingTagPositions(text).at(tag_index).time_ms;
  }

  // One pixel of the detail, the precision of a drop.
  double PixelMs() { return View().DetailAxis().ms_per_px; }

  static std::int64_t PeaksMs(const analysis::PeakBuckets& peaks) {
    return static_cast<std::int64_t>(peaks.size()) * analysis::PeakBuckets::kBucketMs;
  }
};

TEST_F(WaveformTest, AStampAddsAMarkerAndUndoTakesItAway) {
  SetSheet("[00:01.00]一\n二");
  ASSERT_EQ(View().Markers()->All().size(), 1u);
  LoadSong(TestSong());
  PutCaretOnLine(1);
  Press(Qt::Key_F2);
  ASSERT_EQ(View().Markers()->All().size(), 2u);
  EXPECT_EQ(View().Markers()->All()[0].line, 1);  // the stamp's time is under a second
  Action("N8")->trigger();
  EXPECT_EQ(View().Markers()->All().size(), 1u);
}

TEST_F(WaveformTest, DraggingAMarkerRetimesOnlyItsTagInOneUndoStep) {
  const QString sheet = "[00:01.00]一\n[00:02.00][00:05.00]二\n三";
  SetSheet(sheet);
  DragMarker(2'000, 2'500);
  const QStringList lines = SheetLines();
  EXPECT_EQ(lines[0], "[00:01.00]一");
  EXPECT_TRUE(lines[1].endsWith("[00:05.00]二")) << lines[1].toStdString();
  EXPECT_NEAR(TagMs(1, 0), 2'500, PixelMs() + 10);
  EXPECT_EQ(TagMs(1, 0) % 10, 0);
  EXPECT_EQ(lines[2], "三");
  EXPECT_EQ(CaretLine(), 1);

  Action("N8")->trigger();
  EXPECT_EQ(SheetLines().join('\n'), sheet);
}

TEST_F(WaveformTest, AMarkerDraggedBeforeTheStartStopsAtZero) {
  SetSheet("[00:01.00]一");
  DragMarker(1'000, -2'000);
  EXPECT_EQ(SheetLines()[0], "[00:00.00]一");
}

TEST_F(WaveformTest, CtrlWheelZoomsTheDetailFromTwoToSixtySeconds) {
  const auto wheel = [this](int notches, Qt::KeyboardModifiers modifiers) {
    const QPointF at = View().DetailRect().center();
    QWheelEvent event(at, View().mapToGlobal(at), {}, {0, notches * 120}, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&View(), &event);
  };
  EXPECT_EQ(View().DetailSpanMs(), 8'000);
  wheel(1, Qt::ControlModifier);
  EXPECT_LT(View().DetailSpanMs(), 8'000);
  wheel(20, Qt::ControlModifier);
  EXPECT_EQ(View().DetailSpanMs(), 2'000);
  wheel(-40, Qt::ControlModifier);
  EXPECT_EQ(View().DetailSpanMs(), 60'000);
  wheel(5, Qt::NoModifier);
  EXPECT_EQ(View().DetailSpanMs(), 60'000);
}

// Stopped or paused, the caret line's marker comes into the detail; playing,
// the detail keeps to the playhead.
TEST_F(WaveformTest, TheDetailFollowsTheCaretUnlessPlaying) {
  const auto in_detail = [this](std::int64_t ms) {
    const app::TimeAxis axis = View().DetailAxis();
    return axis.first_ms <= static_cast<double>(ms) && ms < axis.LastMs(View().DetailRect().width());
  };
  SetSheet("[00:01.00]一\n二\n[00:40.00][00:03.00]三");
  ASSERT_TRUE(in_detail(1'000));
  PutCaretOnLine(2);
  EXPECT_TRUE(in_detail(3'000));
  EXPECT_FALSE(in_detail(40'000));
  PutCaretOnLine(1);  // no marker: the detail stays
  EXPECT_TRUE(in_detail(3'000));
  PutCaretOnLine(0);
  EXPECT_TRUE(in_detail(1'000));

  SetSheet("[00:01.00]一\n[00:15.00]二");
  LoadSong(TestSong());
  PutCaretOnLine(1);
  EXPECT_FALSE(in_detail(15'000));
  form_->findChild<QAction*>("N20")->trigger();  // paused
  PutCaretOnLine(0);
  PutCaretOnLine(1);
  EXPECT_TRUE(in_detail(15'000));
}

// A song that starts loud: the columns before 0 s stay empty, and the first
// column at or past 0 s shows it.
TEST(WaveformPainting, NothingIsDrawnBeforeTheSongStarts) {
  QImage image(100, 20, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  const analysis::PeakBuckets peaks{std::vector<float>(400, -1.0F), std::vector<float>(400, 1.0F)};
  const app::TimeAxis axis{0, -500, 10};  // 0 s at x = 50
  {
    QPainter painter(&image);
    app::PaintPeaks(painter, image.rect(), axis, peaks, Qt::black);
  }
  for (int x = 0; x < 100; ++x) {
    SCOPED_TRACE(x);
    EXPECT_EQ(image.pixelColor(x, 2).alpha() != 0, x >= 50);
  }
}

TEST_F(WaveformTest, ClicksSeekInTheWholeSongAndInTheDetail) {
  LoadSong(TestSong());
  // This mp3's length is known once it has played a moment.
  ASSERT_TRUE(QTest::qWaitFor([this] { return View().OverviewAxis().LastMs(View().width()) > 10'000; }, 5'000));
  Action("N20")->trigger();  // paused, so the position stays where the click put it
  QTest::mouseClick(&View(), Qt::LeftButton, {},
                    {static_cast<int>(View().OverviewAxis().X(10'000)), View().OverviewRect().center().y()});
  EXPECT_NEAR(static_cast<double>(form_->PositionMs()), 10'000, View().OverviewAxis().ms_per_px + 50);
  const std::int64_t target_ms = View().DetailAxis().Ms(View().width() * 0.75);
  QTest::mouseClick(&View(), Qt::LeftButton, {}, DetailPoint(target_ms));
  EXPECT_NEAR(static_cast<double>(form_->PositionMs()), static_cast<double>(target_ms), PixelMs() + 50);
  EXPECT_TRUE(prompts_->errors.empty());
}

TEST_F(WaveformTest, TwoSongsLoadedQuicklyShowOnlyTheSecondsPeaks) {
  const std::filesystem::path short_song = playback::fixtures::MakeToneFile(
      temp_.path().toStdString(), playback::fixtures::AudioFormat::kWav, 3'000);
  LoadSong(TestSong());
  LoadSong(short_song);
  const bool ended = QTest::qWaitFor(
      [this] {
        EXPECT_LE(PeaksMs(View().Peaks()), 3'100);
        return View().PeaksComplete() || !View().Failure().isEmpty();
      },
      30'000);  // a generous ceiling, not a speed goal
  ASSERT_TRUE(ended);
  ASSERT_TRUE(View().PeaksComplete()) << View().Failure().toStdString();
  EXPECT_NEAR(static_cast<double>(PeaksMs(View().Peaks())), 3'000, 50);
}

// The player refuses such a file before the analysis starts, so the
// controller is given it directly.
TEST(SongAnalysisController, ASongTheAnalysisCannotReadShowsWhyInTheView) {
  QTemporaryDir dir;
  const QString broken = dir.filePath("broken.mp3");
  std::ofstream(broken.toStdString()) << std::string(4'096, '\x5a');
  app::WaveformView view;
  app::SongAnalysisController controller(view, nullptr);
  controller.Start(broken.toStdString());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !view.Failure().isEmpty(); }, 30'000));
  EXPECT_TRUE(view.Failure().startsWith("无法分析波形：")) << view.Failure().toStdString();
  EXPECT_GT(view.Failure().size(), QString("无法分析波形：").size());
}

// While the analysis runs the view is handed only the peaks decoded since
// the last poll: what it shows is always the beginning of the song's peaks,
// nothing lost and nothing twice.
TEST(SongAnalysisController, PeaksArriveInPiecesWithoutGapsOrRepeats) {
  QTemporaryDir dir;
  const std::string song = dir.filePath("bursts.wav").toStdString();
  std::vector<int> starts_ms;
  for (int at_ms = 0; at_ms < 180'000; at_ms += 700) starts_ms.push_back(at_ms);
  playback::fixtures::WriteToneBurstsWav(song, starts_ms, 300, 180'000);
  app::WaveformView view;
  app::SongAnalysisController controller(view, nullptr);
  controller.Start(song);
  std::vector<analysis::PeakBuckets> shown;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        if (!view.PeaksComplete() && (shown.empty() || shown.back().size() != view.Peaks().size())) {
          shown.push_back(view.Peaks());
        }
        return view.PeaksComplete();
      },
      30'000));  // a generous ceiling, not a speed goal
  const analysis::PeakBuckets& all = view.Peaks();
  ASSERT_EQ(all.size(), 180'000U / analysis::PeakBuckets::kBucketMs);
  EXPECT_GE(shown.size(), 2U) << "the view was shown part of the peaks too seldom to tell";
  for (const analysis::PeakBuckets& part : shown) {
    ASSERT_LE(part.size(), all.size());
    EXPECT_TRUE(std::equal(part.max.begin(), part.max.end(), all.max.begin())) << part.size();
    EXPECT_TRUE(std::equal(part.min.begin(), part.min.end(), all.min.begin())) << part.size();
  }
}

TEST_F(WaveformTest, TheMediaMenuHidesAndShowsTheViewAndThePreviewKeepsIt) {
  SetSheet("[00:01.00]一");
  LoadSong(TestSong());
  Press(Qt::Key_F9);
  ASSERT_TRUE(form_->PreviewOn());
  EXPECT_TRUE(Action("ShowWaveform")->isChecked());
  EXPECT_TRUE(View().isVisible());
  Action("ShowWaveform")->trigger();
  EXPECT_FALSE(View().isVisible());
  Action("ShowWaveform")->trigger();
  EXPECT_TRUE(View().isVisible());
}

}  // namespace
}  // namespace app_test
