/*
 * A plain text editor with a zoomable font and an optional line number margin, both remembered in
 * the settings. Each zoom goes through SetFontPixels, and the margin widget hands its painting
 * back to the editor, which has access to the protected block geometry. MarginWidth sizes both the
 * viewport's left margin and the widget, so a change of font, digit count or visibility has to be
 * followed by FitMargin.
 */
#include "app/sheet/sheet_editor.h"

#include <QPainter>
#include <QTextBlock>
#include <QWheelEvent>

#include <algorithm>

#include "app/base/settings.h"
#include "app/base/window_fonts.h"

namespace app {
namespace {

constexpr int kMinFontPixels = 8;
constexpr int kMaxFontPixels = 72;
constexpr int kZoomStepPixels = 2;
constexpr int kWheelStep = 120;  // one notch of a mouse wheel
constexpr int kMarginPadding = 6;
const QString kFontPixelsKey = QStringLiteral("sheet/font_pixels");
const QString kLineNumbersKey = QStringLiteral("sheet/line_numbers");

}  // namespace

class SheetEditor::LineNumberMargin : public QWidget {
 public:
  explicit LineNumberMargin(SheetEditor& editor) : QWidget(&editor), editor_(editor) {
    setObjectName("LineNumberMargin");
  }

 protected:
  void paintEvent(QPaintEvent* event) override { editor_.PaintLineNumbers(event); }

 private:
  SheetEditor& editor_;
};

SheetEditor::SheetEditor(Settings& settings, QWidget* parent)
    : QPlainTextEdit(parent),
      settings_(settings),
      margin_(new LineNumberMargin(*this)),
      font_pixels_(std::clamp(static_cast<int>(settings.Number(kFontPixelsKey, kSheetFontPixels)), kMinFontPixels,
                              kMaxFontPixels)),
      line_numbers_shown_(settings.Flag(kLineNumbersKey, false)) {
  // Set before FitMargin below, which measures digits in this font.
  setFont(WindowFont(font_pixels_));
  margin_->setVisible(line_numbers_shown_);
  connect(this, &QPlainTextEdit::blockCountChanged, this, &SheetEditor::FitMargin);
  connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
    if (!line_numbers_shown_) return;
    // A nonzero dy means the text scrolled, so the margin's pixels move along with it; otherwise
    // just the changed strip is repainted.
    if (dy != 0) {
      margin_->scroll(0, dy);
    } else {
      margin_->update(0, rect.y(), margin_->width(), rect.height());
    }
  });
  FitMargin();
}

void SheetEditor::ZoomIn() { SetFontPixels(font_pixels_ + kZoomStepPixels); }
void SheetEditor::ZoomOut() { SetFontPixels(font_pixels_ - kZoomStepPixels); }
void SheetEditor::ResetZoom() { SetFontPixels(kSheetFontPixels); }

void SheetEditor::SetFontPixels(int pixels) {
  pixels = std::clamp(pixels, kMinFontPixels, kMaxFontPixels);
  // At a limit nothing is stored or announced: zooming in at 72 asks for 74, which is clamped back
  // to 72.
  if (pixels == font_pixels_) return;
  font_pixels_ = pixels;
  setFont(WindowFont(pixels));
  settings_.SetNumber(kFontPixelsKey, pixels);
  FitMargin();
  emit FontPixelsChanged(pixels);
}

void SheetEditor::ShowLineNumbers(bool shown) {
  line_numbers_shown_ = shown;
  settings_.SetFlag(kLineNumbersKey, shown);
  margin_->setVisible(shown);
  FitMargin();
}

void SheetEditor::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier)) return QPlainTextEdit::wheelEvent(event);
  // Fine-grained wheels send parts of a notch, so the remainder is kept: three turns of 40 make
  // one step, and a turn of 300 makes two and leaves 60.
  pending_wheel_ += event->angleDelta().y();
  for (; pending_wheel_ >= kWheelStep; pending_wheel_ -= kWheelStep) ZoomIn();
  for (; pending_wheel_ <= -kWheelStep; pending_wheel_ += kWheelStep) ZoomOut();
  event->accept();
}

void SheetEditor::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  const QRect contents = contentsRect();
  margin_->setGeometry(contents.left(), contents.top(), MarginWidth(), contents.height());
}

int SheetEditor::MarginWidth() const {
  if (!line_numbers_shown_) return 0;
  // The width grows with the number of digits: 99 lines need two, 100 need three, which at 10 px a
  // digit makes 12 + 30 = 42 px.
  const int digits = static_cast<int>(QString::number(std::max(1, blockCount())).size());
  return 2 * kMarginPadding + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits;
}

void SheetEditor::FitMargin() {
  setViewportMargins(MarginWidth(), 0, 0, 0);
  // The widget is placed here as well as in resizeEvent, because its width can change while the
  // editor's size does not.
  const QRect contents = contentsRect();
  margin_->setGeometry(contents.left(), contents.top(), MarginWidth(), contents.height());
  margin_->update();
}

void SheetEditor::PaintLineNumbers(QPaintEvent* event) {
  QPainter painter(margin_);
  painter.fillRect(event->rect(), palette().color(QPalette::Window));
  painter.setPen(palette().color(QPalette::PlaceholderText));
  painter.setFont(font());
  const int text_width = margin_->width() - kMarginPadding;
  for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
    // The offset turns document coordinates into viewport ones, which match the margin's
    // vertically because the viewport has no top margin.
    const QRectF box = blockBoundingGeometry(block).translated(contentOffset());
    if (box.top() > event->rect().bottom()) break;
    if (!block.isVisible() || box.bottom() < event->rect().top()) continue;
    // The box is one text row high, so a wrapped line has its number beside its first row.
    painter.drawText(QRectF(0, box.top(), text_width, fontMetrics().height()), Qt::AlignRight,
                     QString::number(block.blockNumber() + 1));
  }
}

}  // namespace app
