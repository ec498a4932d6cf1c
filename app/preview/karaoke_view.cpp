#include "app/preview/karaoke_view.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

#include "app/base/qt_compat.h"

namespace app {
namespace {

constexpr int kMargin = 12;

const QColor kSungColour(0x1e, 0x90, 0xff);
const QColor kUnsungColour(0x30, 0x30, 0x30);
const QColor kNextLineColour(0x90, 0x90, 0x90);

int TextWidth(const QFontMetrics& metrics, const std::string& text, std::size_t bytes) {
  return metrics.horizontalAdvance(ToQt(std::string_view(text).substr(0, bytes)));
}

}  // namespace

KaraokeView::KaraokeView(int font_pixels, QWidget* parent) : QWidget(parent) {
  setObjectName("KaraokeView");
  QFont large = font();
  large.setPixelSize(font_pixels);
  setFont(large);
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Qt::white);
  setPalette(colours);
  setFixedHeight(2 * QFontMetrics(large).height() + 3 * kMargin);
  hide();
}

void KaraokeView::Start(const lyrics::SheetLines& lines) {
  lines_.clear();
  line_times_.clear();
  bool any_timed = false;
  for (const std::string& line : lines) {
    lines_.push_back(lyrics::KaraokeOf(line));
    any_timed = any_timed || lines_.back().timed();
    line_times_.insert(line_times_.end(), lines_.back().line_ms.begin(), lines_.back().line_ms.end());
  }
  std::sort(line_times_.begin(), line_times_.end());
  if (!any_timed) {
    Stop();
    return;
  }
  timeline_.emplace(lines);
  shown_ = {};
  show();
}

void KaraokeView::Stop() {
  hide();
  lines_.clear();
  line_times_.clear();
  timeline_.reset();
  shown_ = {};
}

bool KaraokeView::Running() const { return timeline_.has_value(); }

void KaraokeView::Follow(std::int64_t position_ms) {
  if (!timeline_) return;
  const auto later = std::upper_bound(line_times_.begin(), line_times_.end(), position_ms);
  const std::optional<std::int64_t> next_line_ms =
      later == line_times_.end() ? std::nullopt : std::optional(*later);
  shown_.line = timeline_->LineAt(position_ms);
  shown_.next_line = next_line_ms ? timeline_->LineAt(*next_line_ms) : std::nullopt;
  shown_.fill = shown_.line ? lyrics::FillAt(lines_[*shown_.line], position_ms, next_line_ms) : lyrics::KaraokeFill{};
  update();
}

void KaraokeView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QFontMetrics metrics(font());
  const int line_height = metrics.height();
  const QRect first(kMargin, kMargin, width() - 2 * kMargin, line_height);
  const QRect second = first.translated(0, line_height + kMargin);
  if (shown_.line) {
    const lyrics::KaraokeLine& line = lines_[*shown_.line];
    // A line without inline tags is sung whole from its line tag.
    const int filled =
        line.timed() ? TextWidth(metrics, line.text, shown_.fill.begin) +
                           static_cast<int>(shown_.fill.fraction *
                                            (TextWidth(metrics, line.text, shown_.fill.end) -
                                             TextWidth(metrics, line.text, shown_.fill.begin)))
                     : metrics.horizontalAdvance(ToQt(line.text));
    PaintLine(painter, first, ToQt(line.text), filled);
  }
  if (shown_.next_line && shown_.next_line != shown_.line) {
    painter.setPen(kNextLineColour);
    painter.drawText(second, Qt::AlignHCenter | Qt::AlignVCenter, ToQt(lines_[*shown_.next_line].text));
  }
}

// The whole line in the unsung colour, then its sung part again in the sung
// colour, clipped at the fill.
void KaraokeView::PaintLine(QPainter& painter, const QRect& area, const QString& text, int filled_width) {
  const int text_width = QFontMetrics(font()).horizontalAdvance(text);
  const int left = area.left() + (area.width() - text_width) / 2;
  painter.setPen(kUnsungColour);
  painter.drawText(area, Qt::AlignHCenter | Qt::AlignVCenter, text);
  painter.save();
  painter.setClipRect(QRect(left, area.top(), filled_width, area.height()));
  painter.setPen(kSungColour);
  painter.drawText(area, Qt::AlignHCenter | Qt::AlignVCenter, text);
  painter.restore();
}

}  // namespace app
