/*
 * Draws onset ticks and then the snap mark over them, both placed by the same TimeAxis and clipped
 * to area. The ticks are gathered first and drawn in one call, while the mark is a dashed line, a
 * shaft and a filled head. Both helpers change the painter's pen or brush freely, since the entry
 * point saves and restores its state around them.
 */
#include "app/waveform/snap_painting.h"

#include <QColor>
#include <QLine>
#include <QPainter>
#include <QPolygonF>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <vector>

namespace app {
namespace {

const QColor kOnsetColor(255, 255, 255, 70);
const QColor kSnapColor(110, 220, 120);
constexpr int kArrowHeadPx = 6;

int TickHeight(const QRect& area) { return area.height() / 5; }

// One tick per pixel column, so a dense stretch of onsets costs no more than
// the width.
void PaintOnsetTicks(QPainter& painter, const QRect& area, const TimeAxis& axis,
                     std::span<const analysis::Onset> onsets) {
  const std::int64_t last_ms = axis.LastMs(area.width());
  std::vector<QLine> ticks;
  // One less than the leftmost column, so a tick at area.left() passes the test below while one
  // rounded to its left does not.
  int last_x = area.left() - 1;
  // Binary search skips the onsets before the view; it needs them ascending, as does the early end
  // of the loop.
  const auto first = std::lower_bound(onsets.begin(), onsets.end(), axis.Ms(area.left()),
                                      [](const analysis::Onset& onset, std::int64_t ms) { return onset.ms < ms; });
  for (auto onset = first; onset != onsets.end() && onset->ms <= last_ms; ++onset) {
    const auto x = static_cast<int>(std::floor(axis.X(onset->ms)));
    if (x <= last_x) continue;
    last_x = x;
    ticks.emplace_back(x, area.bottom() - TickHeight(area), x, area.bottom());
  }
  painter.setPen(QPen(kOnsetColor, 1));
  painter.drawLines(ticks.data(), static_cast<int>(ticks.size()));
}

void PaintSnapMark(QPainter& painter, const QRect& area, const TimeAxis& axis, const SnappedStamp& snap) {
  // Half a pixel puts the line on the column's centre: an X of 12.7 gives 12.5.
  const double from_x = std::floor(axis.X(snap.from_ms)) + 0.5;
  const double to_x = std::floor(axis.X(snap.to_ms)) + 0.5;
  // Keeps the arrow clear of the ticks: in an area 100 high they rise 20, the shaft lies 28 above
  // the bottom and the head's lower corner 22.
  const double y = area.bottom() - TickHeight(area) - kArrowHeadPx - 2;
  painter.setPen(QPen(kSnapColor, 1, Qt::DashLine));
  painter.drawLine(QLineF(from_x, area.top(), from_x, area.bottom()));
  painter.setPen(QPen(kSnapColor, 2));
  painter.drawLine(QLineF(from_x, y, to_x, y));
  // Offset from the tip back to the head's base: a snap to an earlier time points left, so its
  // base lies 6 to the right.
  const double head = to_x < from_x ? kArrowHeadPx : -kArrowHeadPx;
  painter.setPen(Qt::NoPen);
  painter.setBrush(kSnapColor);
  painter.drawPolygon(QPolygonF({QPointF(to_x, y), QPointF(to_x + head, y - kArrowHeadPx),
                                 QPointF(to_x + head, y + kArrowHeadPx)}));
}

}  // namespace

void PaintOnsetsAndSnap(QPainter& painter, const QRect& area, const TimeAxis& axis,
                        std::span<const analysis::Onset> onsets, const std::optional<SnappedStamp>& snap) {
  painter.save();
  painter.setClipRect(area);
  PaintOnsetTicks(painter, area, axis, onsets);
  if (snap) PaintSnapMark(painter, area, axis, *snap);
  painter.restore();
}

}  // namespace app
