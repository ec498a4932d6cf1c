// 媒体 → 显示频谱 in the window: the detail row shows the song's spectrum
// (a tone bright in its own band, silence dark), zooms as the waveform does,
// and markers drag over it as over the peaks.

#include <QAction>
#include <QImage>
#include <QTest>
#include <QWheelEvent>

#include "analysis/spectrogram.h"
#include "app/waveform/waveform_view.h"
#include "lyrics/tag_positions.h"
#include "tests/app/window_fixture.h"
#include "tests/playback/audio_fixtures.h"
#include "tests/app/window_controls.h"

namespace app_test {
namespace {

class SpectrogramTest : public WindowTest {
 protected:
  app::WaveformView& View() { return *Waveform(*form_); }

  QPoint DetailPoint(std::int64_t time_ms, double hz) {
    const QRect detail = View().DetailRect();
    return {static_cast<int>(View().DetailAxis().X(time_ms)),
            detail.bottom() - static_cast<int>(analysis::Spectrogram::HeightOf(hz) * detail.height())};
  }

  // How bright the view is at that time and frequency, 0-255.
  int Brightness(std::int64_t time_ms, double hz) {
    const QImage image = View().grab().toImage();
    return qGray(image.pixel(DetailPoint(time_ms, hz)));
  }

  void ZoomAt(std::int64_t time_ms, int notches) {
    const QPointF at = DetailPoint(time_ms, 1000);
    QWheelEvent event(at, View().mapToGlobal(at), {}, {0, notches * 120}, Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&View(), &event);
  }
};

TEST_F(SpectrogramTest, ShowsTheSpectrumZoomsAndKeepsMarkerDrags) {
  const std::filesystem::path song = TempPath("burst.wav");
  // A 440 Hz tone from 0.6 s to 1.6 s, inside the detail row's first view.
  playback::fixtures::WriteToneBurstsWav(song, {600}, 1'000, 6'000);
  SetSheet("[00:01.00]一\n二");
  LoadSong(song);
  ASSERT_TRUE(QTest::qWaitFor([this] { return View().PeaksComplete(); }, 10'000));
  QAction* show = form_->findChild<QAction*>("ShowSpectrogram");
  ASSERT_NE(show, nullptr);
  show->trigger();
  ASSERT_TRUE(View().SpectrogramShown());

  EXPECT_GT(Brightness(1'100, 440), 150);
  EXPECT_LT(Brightness(1'100, 4'000), 40);
  EXPECT_LT(Brightness(2'000, 440), 40);

  ZoomAt(1'100, 5);
  ASSERT_LT(View().DetailSpanMs(), 4'000);
  EXPECT_GT(Brightness(1'100, 440), 150);
  EXPECT_LT(Brightness(1'100, 4'000), 40);
  ZoomAt(1'100, -5);

  QTest::mousePress(&View(), Qt::LeftButton, {}, DetailPoint(1'000, 1'000));
  QTest::mouseMove(&View(), DetailPoint(1'500, 1'000));
  QTest::mouseRelease(&View(), Qt::LeftButton, {}, DetailPoint(1'500, 1'000));
  const std::int64_t moved_ms = lyrics::LeadingTagPositions(SheetLines().at(0).toStdString()).at(0).time_ms;
  EXPECT_NEAR(static_cast<double>(moved_ms), 1'500, View().DetailAxis().ms_per_px + 10);

  show->trigger();
  EXPECT_FALSE(View().SpectrogramShown());
  EXPECT_LT(Brightness(1'100, 440), 60);  // the waveform's background: the tone's peaks stay mid-row
}

}  // namespace
}  // namespace app_test
