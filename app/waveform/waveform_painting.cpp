/*
 * Draws the layers of a waveform row with the caller's painter: peaks, tag markers and their
 * labels, ticks, the playhead, a time box and a centred notice. Peaks, markers and ticks turn time
 * into pixels through the TimeAxis passed with the area, so one function can serve rows of
 * different scale, while the playhead and the time box get an x already worked out. Nothing is
 * kept here between calls; laid-out label texts live in the caller's LabelTexts. Only PaintMarkers
 * restores the painter, so each function sets its own pen before drawing.
 */
#include "app/waveform/waveform_painting.h"

#include <QColor>
#include <QFontMetrics>
#include <QHash>
#include <QLine>
#include <QPainter>
#include <QRect>
#include <QStaticText>

#include <algorithm>
#include <vector>

#include "app/base/qt_compat.h"
#include "lyrics/clock_text.h"

namespace app {
namespace {

const QColor kMarkerColor(240, 160, 48);
const QColor kCaretMarkerColor(255, 80, 80);
const QColor kLabelColor(230, 230, 230);
const QColor kPlayheadColor(255, 255, 255);
const QColor kTimeBoxColor(0, 0, 0, 190);
constexpr int kLabelGap = 3;

// Floors instead of casting, which rounds towards zero: x = -0.4 must give column -1, not show up
// in column 0.
int ColumnX(double x) { return static_cast<int>(std::floor(x)); }

// Compares the place in the sheet, not the address, because the dragged marker is a copy held
// apart from the TagMarkers.
bool SameMarker(const TagMarker& a, const TagMarker& b) {
  return a.line == b.line && a.tag_index == b.tag_index && a.kind == b.kind;
}

// A line tag's marker crosses the row; an inline tag's stands under them.
void PaintMarkerLine(QPainter& painter, const QRect& area, const TagMarker& marker, int x, const QColor& color,
                     int width) {
  const QRect span = marker.kind == MarkerKind::kInlineTag ? InlineMarkerBand(area) : area;
  painter.setPen(QPen(color, width));
  painter.drawLine(x, span.top(), x, span.bottom());
}

// The labels of one painting, each line's made once: a line stamped over and
// over holds hundreds of markers, and its label is read from its text.
class LineLabels {
 public:
  explicit LineLabels(const TagMarkers& markers) : markers_(markers) {}

  // Inline tags go unlabelled: their line's label stands at its line tag.
  QString Of(const TagMarker& marker) {
    if (marker.kind != MarkerKind::kLineTag) return {};
    const auto made = made_.constFind(marker.line);
    // Tests for the entry, not for an empty string, so a line whose label is empty is also looked
    // up only once.
    if (made != made_.constEnd()) return *made;
    return *made_.insert(marker.line, markers_.Label(marker.line));
  }

 private:
  const TagMarkers& markers_;
  QHash<int, QString> made_;
};

// Remembers where the last drawn label ended, so Place has to be called with x ascending. Force
// moves that end too and therefore comes after the last Place.
class LabelPlacer {
 public:
  LabelPlacer(QPainter& painter, const QRect& area, LabelTexts& texts)
      : painter_(painter), texts_(texts), top_(area.top() + 1), right_(area.right()) {}

  // Labels left to right; one that would overlap the last is left out. A
  // zoomed-out row holds thousands of markers: ask first, and make only the
  // labels that fit.
  bool Fits(int x) const { return x + kLabelGap > last_end_ && x + kLabelGap < right_; }
  void Place(int x, const QString& label) {
    if (!label.isEmpty() && Fits(x)) Draw(x, label);
  }

  // Drawn over whatever is there.
  void Force(int x, const QString& label) {
    if (!label.isEmpty()) Draw(x, label);
  }

 private:
  void Draw(int x, const QString& label) {
    const QStaticText& text = texts_.Of(label, painter_.font());
    painter_.drawStaticText(x + kLabelGap, top_, text);
    // The width is rounded up so the next label cannot touch this one. At x = 100 with a width of
    // 41.2 the text starts at 103 and ends at 145, and the next label fits from x = 143 on.
    last_end_ = x + kLabelGap + static_cast<int>(std::ceil(text.size().width()));
  }

  QPainter& painter_;
  LabelTexts& texts_;
  int top_;
  int right_;
  // Far enough left that the first label fits even when its marker lies before the area.
  int last_end_ = -1'000'000;
};

}  // namespace

QRect InlineMarkerBand(const QRect& detail) {
  QRect band = detail;
  // For a detail row from y = 25 to 109 (height 85) the top becomes 109 - 28 = 81, so the band
  // covers 29 pixel rows.
  band.setTop(detail.bottom() - detail.height() / 3);
  return band;
}

void PaintPeaks(QPainter& painter, const QRect& area, const TimeAxis& axis,
                const analysis::PeakBuckets& peaks, const QColor& color) {
  const double buckets_per_px = axis.ms_per_px / static_cast<double>(analysis::PeakBuckets::kBucketMs);
  const double first_bucket = axis.first_ms / static_cast<double>(analysis::PeakBuckets::kBucketMs);
  const double middle = area.top() + area.height() / 2.0;
  const double half = area.height() / 2.0;
  const auto count = static_cast<std::int64_t>(peaks.size());
  std::vector<QLineF> lines;
  lines.reserve(static_cast<std::size_t>(area.width()));
  for (int column = 0; column < area.width(); ++column) {
    // The first bucket under this column, as a fraction. The column is counted from axis.left,
    // since area may start elsewhere.
    const double from = first_bucket + (area.left() - axis.left + column) * buckets_per_px;
    // Before the song's start there is nothing to draw (the first bucket
    // stood there for every column).
    if (from + buckets_per_px <= 0) continue;
    const auto begin = std::max<std::int64_t>(0, static_cast<std::int64_t>(std::floor(from)));
    // Takes at least one bucket per column. At 0.25 buckets per pixel, from = 5.25 gives only
    // bucket 5, which neighbouring columns repeat; at 4 per pixel, from = 8 gives buckets 8 to 11
    // and the next column goes on at 12.
    const auto end = std::min(count, std::max(begin + 1, static_cast<std::int64_t>(std::floor(from + buckets_per_px))));
    // Ends up here for columns past the last bucket and when there are no peaks, so min_element
    // never gets an empty range.
    if (begin >= end) continue;
    const auto b = static_cast<std::size_t>(begin);
    const auto e = static_cast<std::size_t>(end);
    const float low = *std::min_element(peaks.min.begin() + static_cast<std::ptrdiff_t>(b),
                                        peaks.min.begin() + static_cast<std::ptrdiff_t>(e));
    const float high = *std::max_element(peaks.max.begin() + static_cast<std::ptrdiff_t>(b),
                                         peaks.max.begin() + static_cast<std::ptrdiff_t>(e));
    const double x = area.left() + column + 0.5;
    // Silence still shows as a hairline, so the song's extent is visible.
    lines.emplace_back(x, middle - std::max(0.5, high * half), x, middle - std::min(-0.5, low * half));
  }
  painter.setPen(QPen(color, 1));
  painter.drawLines(lines.data(), static_cast<int>(lines.size()));
}

void PaintMarkers(QPainter& painter, const QRect& area, const TimeAxis& axis, const TagMarkers& markers,
                  const MarkerEmphasis& emphasis, LabelTexts& label_texts) {
  // The clip set next would otherwise stay on the painter and cut off whatever the caller draws
  // afterwards.
  painter.save();
  painter.setClipRect(area);
  LabelPlacer labels(painter, area, label_texts);
  LineLabels line_labels(markers);
  const auto is_dragged = [&](const TagMarker& marker) {
    return emphasis.drag && SameMarker(marker, emphasis.drag->marker);
  };
  // The caret line's markers wait until the others are done, so their lines and labels end up on
  // top.
  std::vector<const TagMarker*> standing_out;
  for (const TagMarker& marker : markers.InRange(axis.Ms(area.left() - 1), axis.LastMs(area.width()) + 1)) {
    // Skipped at its own time; it is drawn last, at the time it would take.
    if (is_dragged(marker)) continue;
    if (marker.line == emphasis.caret_line) {
      standing_out.push_back(&marker);
      continue;
    }
    const int x = ColumnX(axis.X(marker.time_ms));
    PaintMarkerLine(painter, area, marker, x, kMarkerColor, 1);
    painter.setPen(kLabelColor);
    // Fits comes before Of so that no label is made for a marker without room for one.
    if (labels.Fits(x)) labels.Place(x, line_labels.Of(marker));
  }
  for (const TagMarker* marker : standing_out) {
    const int x = ColumnX(axis.X(marker->time_ms));
    PaintMarkerLine(painter, area, *marker, x, kCaretMarkerColor, 2);
    painter.setPen(kCaretMarkerColor);
    labels.Force(x, line_labels.Of(*marker));
  }
  if (emphasis.drag) {
    const int x = ColumnX(axis.X(emphasis.drag->time_ms));
    PaintMarkerLine(painter, area, emphasis.drag->marker, x, kCaretMarkerColor, 2);
    painter.setPen(kCaretMarkerColor);
    labels.Force(x, line_labels.Of(emphasis.drag->marker));
  }
  painter.restore();
}

void PaintMarkerTicks(QPainter& painter, const QRect& area, const TimeAxis& axis, const TagMarkers& markers) {
  std::vector<QLine> ticks;
  // The first tag in a column draws its tick and later ones there are skipped, which counts on
  // All() being in time order. At 200 ms per pixel, tags at 1000 and 1150 ms both fall in column 5
  // and share a tick.
  int last_x = area.left() - 1;
  for (const TagMarker& marker : markers.All()) {
    const int x = ColumnX(axis.X(marker.time_ms));
    if (marker.kind != MarkerKind::kLineTag || x <= last_x || x > area.right()) continue;
    last_x = x;
    ticks.emplace_back(x, area.bottom() - area.height() / 3, x, area.bottom());
  }
  painter.setPen(QPen(kMarkerColor, 1));
  painter.drawLines(ticks.data(), static_cast<int>(ticks.size()));
}

void PaintPlayhead(QPainter& painter, const QRect& area, double x) {
  // QRect::right() is the last pixel, one less than the edge, so a playhead at 799.6 in a row 800
  // wide still counts as inside.
  if (x < area.left() || x > area.right() + 1) return;
  painter.setPen(QPen(kPlayheadColor, 1));
  painter.drawLine(QLineF(x, area.top(), x, area.bottom() + 1));
}

void PaintTimeAt(QPainter& painter, const QRect& area, int x, std::int64_t time_ms) {
  const QString text = ToQt(lyrics::ClockText(time_ms));
  const QFontMetrics metrics(painter.font());
  QRect box(0, 0, metrics.horizontalAdvance(text) + 6, metrics.height() + 2);
  box.moveBottomLeft(QPoint(x + 4, area.bottom()));
  // Flips to the other side of x near the right edge. In an area 800 wide, a box 60 wide at x =
  // 780 would reach 843, so its right side moves to 776.
  if (box.right() > area.right()) box.moveRight(x - 4);
  painter.fillRect(box, kTimeBoxColor);
  painter.setPen(kLabelColor);
  painter.drawText(box, Qt::AlignCenter, text);
}

void PaintNotice(QPainter& painter, const QRect& area, const QString& text) {
  painter.setPen(kLabelColor);
  painter.drawText(area, Qt::AlignCenter, text);
}

}  // namespace app
