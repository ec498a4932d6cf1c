// The window people look at for an hour: the sheet's text zoomed, its lines
// numbered, the waveform given more height; each remembered across restarts.

#include <QListWidget>
#include <QSplitter>
#include <QSplitterHandle>
#include <QTest>
#include <QWheelEvent>

#include "app/base/window_fonts.h"
#include "app/waveform/waveform_view.h"
#include "tests/app/window_fixture.h"
#include "tests/app/window_controls.h"

namespace app_test {
namespace {

// Each test changes how the sheet looks through keys, wheel, menu action or mouse, measures the
// widgets, then calls OpenWindow and measures again to see that the setting was kept. Sizes are
// read from the live widgets rather than from stored settings. The lookups go through form_ on
// every call, because a widget found before OpenWindow says nothing about the window opened after
// it.
class SheetViewTest : public OwnSettingsWindowTest {
 protected:
  int SheetPixels() const { return Sheet(*form_)->font().pixelSize(); }
  QWidget* Margin() const { return Sheet(*form_)->findChild<QWidget*>("LineNumberMargin"); }

  void WheelOnSheet(int delta) {
    QWidget* viewport = Sheet(*form_)->viewport();
    const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
    // The angle delta counts 120 for one wheel notch, so 240 is two notches and -60 half of one.
    // The Ctrl modifier travels in the event itself, as no key is really held down.
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
  }
};

TEST_F(SheetViewTest, ZoomFollowsKeysAndWheelAndIsRemembered) {
  const int start = app::kSheetFontPixels;
  ASSERT_EQ(SheetPixels(), start);
  // The steps run in order on one window, and each expected size builds on the step before. Two
  // notches add 4 pixels, from start + 2 to start + 6. The first -60 leaves start + 4 alone and is
  // carried over; the second completes the notch and takes off 2. Twenty zoom-outs stop at 8, from
  // where one zoom-in gives 10.
  const struct {
    const char* step;
    std::function<void()> act;
    int pixels;
  } steps[] = {
      {"Ctrl+=", [&] { Press(Qt::Key_Equal, Qt::ControlModifier); }, start + 2},
      {"Ctrl+wheel up two notches", [&] { WheelOnSheet(240); }, start + 6},
      {"Ctrl+-", [&] { Press(Qt::Key_Minus, Qt::ControlModifier); }, start + 4},
      {"half a notch down does nothing yet", [&] { WheelOnSheet(-60); }, start + 4},
      {"the other half does", [&] { WheelOnSheet(-60); }, start + 2},
      {"Ctrl+0", [&] { Press(Qt::Key_0, Qt::ControlModifier); }, start},
      {"never below the smallest", [&] { for (int i = 0; i < 20; ++i) Action("ZoomOut")->trigger(); }, 8},
      {"the menu's zoom in", [&] { Action("ZoomIn")->trigger(); }, 10},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.step);
    step.act();
    EXPECT_EQ(SheetPixels(), step.pixels);
    EXPECT_EQ(PreviewList(*form_)->font().pixelSize(), step.pixels);
  }
  OpenWindow();
  EXPECT_EQ(SheetPixels(), 10);
  EXPECT_EQ(PreviewList(*form_)->font().pixelSize(), 10);
}

TEST_F(SheetViewTest, LineNumbersShowInTheMarginAndAreRemembered) {
  SetSheet("一\n二\n三");
  ASSERT_NE(Margin(), nullptr);
  EXPECT_FALSE(Margin()->isVisible());
  EXPECT_FALSE(Action("ShowLineNumbers")->isChecked());
  // Measured while the margin is hidden, so the shift seen later is the margin's width alone, and
  // hiding it again must bring back this same value.
  const int text_left = Sheet(*form_)->viewport()->geometry().left();

  Action("ShowLineNumbers")->trigger();
  EXPECT_TRUE(Margin()->isVisible());
  EXPECT_GT(Margin()->width(), 0);
  EXPECT_EQ(Sheet(*form_)->viewport()->geometry().left(), text_left + Margin()->width());
  EXPECT_TRUE(Action("ShowLineNumbers")->isChecked());

  OpenWindow();
  EXPECT_TRUE(Margin()->isVisible());
  Action("ShowLineNumbers")->trigger();
  EXPECT_FALSE(Margin()->isVisible());
  EXPECT_EQ(Sheet(*form_)->viewport()->geometry().left(), text_left);
}

TEST_F(SheetViewTest, TheWaveformKeepsTheHeightItIsDraggedTo) {
  // A lambda rather than a pointer kept in a variable: the last check needs the waveform of the
  // window that OpenWindow leaves in form_.
  const auto waveform = [this] { return form_->findChild<app::WaveformView*>("WaveformView"); };
  auto* splitter = form_->findChild<QSplitter*>("WaveformSplitter");
  ASSERT_NE(splitter, nullptr);
  EXPECT_EQ(waveform()->height(), app::WaveformView::kHeight);

  // Handle 1 lies between the splitter's first two widgets; Qt keeps handle 0 hidden.
  QSplitterHandle* handle = splitter->handle(1);
  const QPoint grip = handle->rect().center();
  QTest::mousePress(handle, Qt::LeftButton, {}, grip);
  QTest::mouseMove(handle, grip + QPoint(0, 90));
  QTest::mouseRelease(handle, Qt::LeftButton, {}, grip + QPoint(0, 90));
  const int dragged = waveform()->height();
  // The drag covers 90 pixels, but only a gain of more than 60 is asked for; the exact height
  // reached is what the reopened window must show.
  EXPECT_GT(dragged, app::WaveformView::kHeight + 60);

  OpenWindow();
  EXPECT_EQ(waveform()->height(), dragged);
}

}  // namespace
}  // namespace app_test
