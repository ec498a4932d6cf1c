/*
 * Turns spectrogram levels into pixels and keeps the resulting image between paints. Render
 * compares the size, start time and scale with those last drawn and calls Draw only when one
 * differs; setting the remembered scale to -1 forces that. Draw reduces the columns under each
 * pixel to their loudest levels, then looks these up in a 256-entry colour table. The frequency
 * marks are painted separately, straight onto the caller's painter.
 */
#include "app/waveform/spectrogram_image.h"

#include <QPainter>
#include <QRect>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "app/base/window_fonts.h"
#include "app/waveform/waveform_painting.h"

namespace app {
namespace {

using analysis::Spectrogram;

// Magma's course in five steps, from silence to the loudest.
constexpr std::array<std::array<int, 3>, 5> kColourSteps = {
    {{0, 0, 4}, {81, 18, 124}, {183, 55, 121}, {252, 137, 97}, {252, 253, 191}}};

std::array<QRgb, 256> MakeColourMap() {
  std::array<QRgb, 256> map{};
  for (std::size_t level = 0; level < map.size(); ++level) {
    // Level 100 gives 1.57: step 1, 0.57 of the way to step 2, so red is 81 + 0.57 * 102 = 139.
    // Level 255 gives exactly 4, which the cap turns into step 3 with part 1, the last colour,
    // instead of reading past the table.
    const double at = static_cast<double>(level) / 255.0 * (kColourSteps.size() - 1);
    const auto step = std::min(static_cast<std::size_t>(at), kColourSteps.size() - 2);
    const double part = at - static_cast<double>(step);
    int rgb[3];
    for (std::size_t c = 0; c < 3; ++c) {
      rgb[c] = static_cast<int>(std::lround(kColourSteps[step][c] * (1 - part) + kColourSteps[step + 1][c] * part));
    }
    map[level] = qRgb(rgb[0], rgb[1], rgb[2]);
  }
  return map;
}

// Built at the first call and shared by all images afterwards.
const std::array<QRgb, 256>& ColourMap() {
  static const std::array<QRgb, 256> map = MakeColourMap();
  return map;
}

}  // namespace

void SpectrogramImage::SetSpectrogram(std::shared_ptr<const Spectrogram> spectrogram) {
  spectrogram_ = std::move(spectrogram);
  // No real scale is negative, so the next Render draws even if the view hasn't moved.
  drawn_ms_per_px_ = -1;
}

const QImage& SpectrogramImage::Render(QSize size, const TimeAxis& axis) {
  if (image_.size() != size) {
    image_ = QImage(size, QImage::Format_RGB32);
    drawn_ms_per_px_ = -1;
  }
  if (axis.first_ms != drawn_first_ms_ || axis.ms_per_px != drawn_ms_per_px_) Draw(axis);
  return image_;
}

// Column by column: each pixel column's loudest level per row, then those
// levels spread over the pixel rows, so the work is the width times the
// columns it spans plus the image's pixels, whatever the zoom.
void SpectrogramImage::Draw(const TimeAxis& axis) {
  drawn_first_ms_ = axis.first_ms;
  drawn_ms_per_px_ = axis.ms_per_px;
  // A new QImage holds undefined pixels, and columns outside the song are skipped below; both get
  // the colour of level 0.
  image_.fill(ColourMap()[0]);
  if (!HasFrames()) return;
  const int height = image_.height();
  std::vector<std::size_t> row_of_y(static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    // Measured at the pixel's centre, because y grows downwards while row 0 is at the bottom: with
    // height 100, y = 99 gives 0.005 and y = 0 gives 0.995.
    const double from_bottom = (height - 1 - y + 0.5) / height;
    row_of_y[static_cast<std::size_t>(y)] =
        std::min(Spectrogram::kRows - 1, static_cast<std::size_t>(from_bottom * Spectrogram::kRows));
  }
  const auto columns = static_cast<double>(spectrogram_->Columns());
  std::array<std::uint8_t, Spectrogram::kRows> loudest{};
  for (int x = 0; x < image_.width(); ++x) {
    const double from = (axis.first_ms + x * axis.ms_per_px) / Spectrogram::kColumnMs;
    const double to = (axis.first_ms + (x + 1) * axis.ms_per_px) / Spectrogram::kColumnMs;
    if (to <= 0 || from >= columns) continue;
    const auto first = static_cast<std::size_t>(std::max(0.0, std::round(from)));
    // At least one column is taken when zoomed in: 10.2 to 10.4 rounds to 10 and 10, widened to
    // column 10 alone. Zoomed out, 10.2 to 13.4 takes 10 to 12 and the next pixel starts at 13, so
    // none is missed or read twice.
    const auto last = std::max(first + 1, static_cast<std::size_t>(std::min(columns, std::round(to))));
    // Rounding can pass the end: of 100 columns, a start at 99.6 becomes 100.
    if (first >= spectrogram_->Columns()) continue;
    loudest.fill(0);
    for (std::size_t column = first; column < last && column < spectrogram_->Columns(); ++column) {
      const std::uint8_t* levels = &spectrogram_->levels[column * Spectrogram::kRows];
      for (std::size_t row = 0; row < Spectrogram::kRows; ++row) loudest[row] = std::max(loudest[row], levels[row]);
    }
    for (int y = 0; y < height; ++y) {
      // The cast relies on Format_RGB32 storing each pixel as one 32-bit QRgb.
      reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = ColourMap()[loudest[row_of_y[static_cast<std::size_t>(y)]]];
    }
  }
}

void PaintFrequencyScale(QPainter& painter, const QRect& area) {
  painter.save();
  painter.setFont(ScaledFont(painter.font(), 0.75));
  painter.setPen(QColor(255, 255, 255, 150));
  const struct {
    double hz;
    const char* label;
  } marks[] = {{500, "500"}, {1000, "1k"}, {2000, "2k"}, {4000, "4k"}};
  for (const auto& mark : marks) {
    // HeightOf is used as a fraction of the area's height, measured up from the bottom.
    const int y = area.bottom() - static_cast<int>(std::lround(Spectrogram::HeightOf(mark.hz) * area.height()));
    painter.drawLine(area.left(), y, area.left() + 4, y);
    painter.drawText(area.left() + 6, y + painter.fontMetrics().ascent() / 2, QString::fromLatin1(mark.label));
  }
  painter.restore();
}

}  // namespace app
