/*
 * Stacks the waveform over the sheet and remembers the waveform's height: the constructor reads it
 * from the settings, a drag of the handle writes it back, and the first resize with enough room
 * applies it.
 */
#include "app/waveform/waveform_splitter.h"

#include <algorithm>

#include "app/base/settings.h"

namespace app {
namespace {

const QString kHeightKey = QStringLiteral("waveform/height");
// The sheet keeps at least this much when the waveform is given its height.
constexpr int kSheetMinimum = 60;

}  // namespace

WaveformSplitter::WaveformSplitter(QWidget& waveform, QWidget& sheet, Settings& settings, QWidget* parent)
    : QSplitter(Qt::Vertical, parent),
      waveform_(waveform),
      wanted_height_(std::max(waveform.minimumHeight(),
                              static_cast<int>(settings.Number(kHeightKey, waveform.minimumHeight())))) {
  setObjectName("WaveformSplitter");
  setChildrenCollapsible(false);
  addWidget(&waveform);
  addWidget(&sheet);
  setStretchFactor(0, 0);
  setStretchFactor(1, 1);
  connect(this, &QSplitter::splitterMoved, this,
          [this, &settings] { settings.SetNumber(kHeightKey, waveform_.height()); });
}

void WaveformSplitter::resizeEvent(QResizeEvent* event) {
  QSplitter::resizeEvent(event);
  // With a wanted height of 200 and a handle of 5 this waits for a height of 265; applied sooner,
  // it would squeeze the sheet below its 60.
  if (height_given_ || height() < wanted_height_ + handleWidth() + kSheetMinimum) return;
  height_given_ = true;
  setSizes({wanted_height_, height() - wanted_height_ - handleWidth()});
}

}  // namespace app
