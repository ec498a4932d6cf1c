#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "app/timing/onset_snapping.h"
#include "app/waveform/waveform_painting.h"

class QPainter;
class QRect;

namespace app {

// Each onset as a faint tick rising from the bottom of area, and the last
// snapped stamp as a dashed line where it would have been with an arrow to
// the onset it took. onsets ascending.
void PaintOnsetsAndSnap(QPainter& painter, const QRect& area, const TimeAxis& axis,
                        std::span<const analysis::Onset> onsets, const std::optional<SnappedStamp>& snap);

}  // namespace app
