#pragma once

#include <QSplitter>

namespace app {

class Settings;

// The waveform above the sheet, with a handle between them the user drags to
// give the waveform more height. The height is remembered; it never goes below
// the waveform's own minimum, which is also its height at first.
class WaveformSplitter : public QSplitter {
  Q_OBJECT

 public:
  WaveformSplitter(QWidget& waveform, QWidget& sheet, Settings& settings, QWidget* parent);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget& waveform_;
  // The remembered height, given once the splitter is tall enough to hold it;
  // from then on the sheet alone grows and shrinks with the window.
  int wanted_height_;
  bool height_given_ = false;
};

}  // namespace app
