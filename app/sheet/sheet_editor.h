#pragma once

#include <QPlainTextEdit>

namespace app {

class Settings;

// The lyric sheet's editor. People read it for an hour at a time, so its text
// can be zoomed (Ctrl+wheel and the zoom commands) and its lines numbered in
// the left margin; both choices are remembered.
class SheetEditor : public QPlainTextEdit {
  Q_OBJECT

 public:
  SheetEditor(Settings& settings, QWidget* parent);

  void ZoomIn();
  void ZoomOut();
  void ResetZoom();
  int FontPixels() const { return font_pixels_; }

  bool LineNumbersShown() const { return line_numbers_shown_; }
  void ShowLineNumbers(bool shown);

 signals:
  // The sheet's text size changed; the preview list shows the same lines at it.
  void FontPixelsChanged(int pixels);

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  class LineNumberMargin;

  void SetFontPixels(int pixels);
  int MarginWidth() const;
  void FitMargin();
  void PaintLineNumbers(QPaintEvent* event);

  Settings& settings_;
  LineNumberMargin* margin_;
  int font_pixels_;
  bool line_numbers_shown_;
  // What Ctrl+wheel has turned short of one zoom step (touchpads send eighths).
  int pending_wheel_ = 0;
};

}  // namespace app
