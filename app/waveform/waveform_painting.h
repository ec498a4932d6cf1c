#pragma once

#include <QString>

#include <cmath>
#include <cstdint>
#include <optional>

#include "analysis/audio_analysis.h"
#include "app/waveform/label_texts.h"
#include "app/waveform/tag_markers.h"

class QColor;
class QPainter;
class QRect;

namespace app {

// Song time along x: first_ms at x = left, ms_per_px to the right.
struct TimeAxis {
  int left = 0;
  double first_ms = 0;
  double ms_per_px = 1;

  double X(std::int64_t ms) const { return left + (static_cast<double>(ms) - first_ms) / ms_per_px; }
  std::int64_t Ms(double x) const { return std::llround(first_ms + (x - left) * ms_per_px); }
  std::int64_t LastMs(int width) const { return Ms(left + width); }
};

// The marker being dragged: drawn at the time it would take, not its own.
struct MarkerDrag {
  TagMarker marker;
  std::int64_t time_ms = 0;
};

// Which markers stand out.
struct MarkerEmphasis {
  int caret_line = -1;
  std::optional<MarkerDrag> drag;
};

// Min to max of the peaks under each pixel column of area, centred
// vertically; columns before 0 or past the peaks stay empty.
void PaintPeaks(QPainter& painter, const QRect& area, const TimeAxis& axis,
                const analysis::PeakBuckets& peaks, const QColor& color);

// Where inline tags' short markers stand: the bottom of the detail row.
QRect InlineMarkerBand(const QRect& detail);

// A line per line-tag marker across area with its line's first characters
// beside it where they fit, and a short one per inline tag in the
// InlineMarkerBand; the caret line's markers and the dragged one stand out.
void PaintMarkers(QPainter& painter, const QRect& area, const TimeAxis& axis, const TagMarkers& markers,
                  const MarkerEmphasis& emphasis, LabelTexts& label_texts);

// One thin tick per pixel column holding a line tag, for the whole-song row.
void PaintMarkerTicks(QPainter& painter, const QRect& area, const TimeAxis& axis, const TagMarkers& markers);

void PaintPlayhead(QPainter& painter, const QRect& area, double x);

// A time as "mm:ss.xx" in a small box beside x, inside area.
void PaintTimeAt(QPainter& painter, const QRect& area, int x, std::int64_t time_ms);

// A line of text centred in area.
void PaintNotice(QPainter& painter, const QRect& area, const QString& text);

}  // namespace app
