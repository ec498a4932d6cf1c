// Word-by-word timing on the waveform: inline tags are short markers under the
// line markers, a dragged one retimes exactly its tag in either syntax, stays
// between its neighbours and is undone in one step; the line labels show words.

#include <QAction>
#include <QPlainTextEdit>
#include <QTest>

#include "app/preview/karaoke_view.h"
#include "app/waveform/tag_markers.h"
#include "app/waveform/waveform_painting.h"
#include "app/waveform/waveform_view.h"
#include "lyrics/inline_tags.h"
#include "tests/app/window_fixture.h"
#include "tests/app/window_controls.h"

namespace app_test {
namespace {

const QString kA2 = "[00:01.00]<00:01.00>我<00:02.00>沒<00:03.00>有<00:04.00>";
const QString kEsLyric = "[00:01.00]我[00:02.00]沒[00:03.00]有[00:04.00]";

class InlineMarkersTest : public WindowTest {
 protected:
  app::WaveformView& View() { return *Waveform(*form_); }

  // A point of the detail at that time: in the inline markers' band, or above it.
  QPoint DetailPoint(std::int64_t time_ms, bool in_inline_band) {
    const QRect band = app::InlineMarkerBand(View().DetailRect());
    const int y = in_inline_band ? band.center().y() : View().DetailRect().top() + 4;
    return {static_cast<int>(View().DetailAxis().X(time_ms)), y};
  }

  void Drag(std::int64_t from_ms, std::int64_t to_ms, bool in_inline_band = true) {
    QTest::mousePress(&View(), Qt::LeftButton, {}, DetailPoint(from_ms, in_inline_band));
    QTest::mouseMove(&View(), DetailPoint(to_ms, in_inline_band));
    QTest::mouseRelease(&View(), Qt::LeftButton, {}, DetailPoint(to_ms, in_inline_band));
  }

  static lyrics::TagInLine InlineTag(const QString& line, std::size_t index) {
    return lyrics::ReadWordTags(line.toStdString()).inline_tags.at(index);
  }

  // The line with the tag text `was` reading `now`.
  static QString Replaced(const QString& line, const QString& was, const QString& now) {
    QString replaced = line;
    return replaced.replace(replaced.indexOf(was), was.size(), now);
  }
};

TEST_F(InlineMarkersTest, EveryInlineTagIsAMarkerAndTheLabelShowsTheWords) {
  SetSheet(kA2 + "\n" + kEsLyric + "\n[00:05.00]平常的一句");
  const app::TagMarkers& markers = *View().Markers();
  int inline_markers = 0;
  for (const app::TagMarker& marker : markers.All()) {
    if (marker.kind == app::MarkerKind::kInlineTag) ++inline_markers;
  }
  EXPECT_EQ(inline_markers, 4 + 3);  // ESLyric's line tag starts its first unit
  EXPECT_EQ(markers.Label(0), "我沒有");
  EXPECT_EQ(markers.Label(1), "我沒有");
  EXPECT_EQ(markers.Label(2), "平常的一句");
}

TEST_F(InlineMarkersTest, DraggingAnInlineMarkerRetimesOnlyItsTagInOneUndoStep) {
  const struct {
    const char* name;
    QString line;
    std::size_t index;
    std::int64_t to_ms;
  } cases[] = {
      {"A2", kA2, 1, 2'500},
      {"ESLyric end tag", kEsLyric, 2, 4'800},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString sheet = c.line + "\n下一句";
    SetSheet(sheet);
    const lyrics::TagInLine tag = InlineTag(c.line, c.index);
    Drag(tag.ms, c.to_ms);
    const QStringList lines = SheetLines();
    const lyrics::TagInLine dropped = InlineTag(lines[0], c.index);
    EXPECT_EQ(dropped.length, tag.length);
    // A drop lands on the pixel under the pointer, in hundredths.
    EXPECT_NEAR(dropped.ms, c.to_ms, View().DetailAxis().ms_per_px + 10);
    EXPECT_EQ(dropped.ms % 10, 0);
    const std::string now = lines[0].toStdString();
    std::string expected = c.line.toStdString();
    expected.replace(tag.offset, tag.length, now.substr(dropped.offset, dropped.length));
    EXPECT_EQ(now, expected);
    EXPECT_EQ(lines[1], "下一句");
    Action("N8")->trigger();
    EXPECT_EQ(SheetLines().join('\n'), sheet);
  }
}

TEST_F(InlineMarkersTest, ADraggedInlineMarkerStopsAtItsNeighbours) {
  const struct {
    const char* name;
    QString line;
    std::int64_t from_ms;
    std::int64_t to_ms;
    QString tag;
    QString dropped;
  } cases[] = {
      {"A2 later", kA2, 2'000, 3'600, "<00:02.00>", "<00:03.00>"},
      {"A2 earlier", kA2, 2'000, 300, "<00:02.00>", "<00:01.00>"},
      {"A2 first before the start", kA2, 1'000, -2'000, "<00:01.00>", "<00:00.00>"},
      {"ESLyric first stops at the line tag", kEsLyric, 2'000, 300, "[00:02.00]", "[00:01.00]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetSheet(c.line);
    Drag(c.from_ms, c.to_ms);
    EXPECT_EQ(SheetLines()[0], Replaced(c.line, c.tag, c.dropped));
  }
}

// Where an A2 line's first inline tag stands on its line tag, the height of
// the press picks which one moves.
TEST_F(InlineMarkersTest, ThePressHeightPicksTheInlineOrTheLineTag) {
  SetSheet(kA2);
  Drag(1'000, 2'500, true);
  EXPECT_EQ(SheetLines()[0], Replaced(kA2, "<00:01.00>", "<00:02.00>"));
  SetSheet(kA2);
  Drag(1'000, -500, false);
  EXPECT_EQ(SheetLines()[0], Replaced(kA2, "[00:01.00]", "[00:00.00]"));
}

// A tag corrected on the waveform during the preview shows at once.
TEST_F(InlineMarkersTest, TheKaraokePreviewFollowsADrag) {
  // 一 sung 0.5 s to 1.5 s, 二 from 1.5 s on.
  SetSheet("[00:00.50]<00:00.50>一<00:01.50>二<00:02.00>");
  LoadSong(TestSong());
  auto* karaoke = form_->findChild<app::KaraokeView*>("KaraokeView");
  ASSERT_NE(karaoke, nullptr);
  Press(Qt::Key_F9);
  ASSERT_TRUE(QTest::qWaitFor([this] { return form_->PositionMs() >= 800; }, 10'000));
  Action("N20")->trigger();  // paused: the position stays, the detail stays put
  karaoke->Follow(form_->PositionMs());
  EXPECT_EQ(karaoke->Showing().fill.begin, 0u);  // 一

  Drag(1'500, 600);
  karaoke->Follow(form_->PositionMs());
  EXPECT_EQ(karaoke->Showing().fill.begin, std::string("一").size());  // 二 now
  EXPECT_TRUE(form_->PreviewOn());
}

}  // namespace
}  // namespace app_test
