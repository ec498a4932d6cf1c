#pragma once

#include <QImage>
#include <QSize>

#include <memory>

#include "analysis/spectrogram.h"

class QPainter;
class QRect;

namespace app {

struct TimeAxis;

// The song's spectrogram drawn for one view of it: time along x as the
// waveform's detail row has it, 0 Hz at the bottom to 8 kHz at the top on the
// spectrogram's mel rows, loudness in a perceptual colour map (dark violet
// through red to pale yellow, evenly brighter with level). A pixel column
// spanning several spectrogram columns shows their loudest. Repaints only
// what changed: the image is kept while the view, its size and the song stay.
class SpectrogramImage {
 public:
  // Forgets the old song's frames; null: none.
  void SetSpectrogram(std::shared_ptr<const analysis::Spectrogram> spectrogram);
  bool HasFrames() const { return spectrogram_ && spectrogram_->Columns() > 0; }

  // The image for an area of `size` whose x = 0 is axis.left.
  const QImage& Render(QSize size, const TimeAxis& axis);

 private:
  void Draw(const TimeAxis& axis);

  std::shared_ptr<const analysis::Spectrogram> spectrogram_;
  QImage image_;
  double drawn_first_ms_ = -1;
  double drawn_ms_per_px_ = -1;
};

// A few frequencies (500 Hz, 1, 2 and 4 kHz) marked at the left edge of a
// spectrogram drawn in area.
void PaintFrequencyScale(QPainter& painter, const QRect& area);

}  // namespace app
