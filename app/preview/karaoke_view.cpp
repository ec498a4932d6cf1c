/*
 * Paints the line being sung, with a coloured fill that grows along it, and the next line below.
 * Start parses the sheet into one KaraokeLine per sheet line, so an index from the timeline is
 * also an index into lines_. Follow turns a position into shown_ and asks for a repaint;
 * paintEvent then reads shown_, lines_ and companions_ without changing them. timeline_ is engaged
 * only while the view runs, and Start and Stop renew lines_, line_times_ and shown_ along with it,
 * so that no index outlives the lines it points into.
 */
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
const QColor kCompanionColour(0x50, 0x50, 0x50);
// Pinyin over the characters, and the translation under the line, smaller.
constexpr double kRubyScale = 0.45;
constexpr double kTranslationScale = 0.6;

// The scaled size is rounded down: 30 px at 0.45 gives 13 px. It is kept at 1 or more because Qt
// refuses a pixel size of zero or less. The font passed in must be sized in pixels, since
// pixelSize() is -1 for one sized in points.
QFont CompanionFont(QFont font, double scale) {
  font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * scale)));
  return font;
}

// The text is cut by bytes before it is converted, because byte offsets and QString positions
// differ: in UTF-8 a Chinese character takes 3 bytes but is usually one QChar. The cut must fall
// between characters.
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

void KaraokeView::Start(const lyrics::SheetLines& lines, const std::vector<lyrics::LineRole>& roles,
                        bool companions_shown) {
  // Roles are matched to lines by index, so a list of another length, such as the empty default,
  // turns the companions off.
  companions_ = companions_shown && roles.size() == lines.size() ? CompanionLines(lines, roles) : CompanionLines();
  lines_.clear();
  line_times_.clear();
  bool any_timed = false;
  for (const std::string& line : lines) {
    lines_.push_back(lyrics::KaraokeOf(line));
    any_timed = any_timed || lines_.back().timed();
    // One line may carry several time tags, as a repeated chorus does, so the times of all lines
    // are pooled and then sorted for the binary search in Follow.
    line_times_.insert(line_times_.end(), lines_.back().line_ms.begin(), lines_.back().line_ms.end());
  }
  std::sort(line_times_.begin(), line_times_.end());
  if (!any_timed) {
    Stop();
    return;
  }
  timeline_.emplace(lines);
  shown_ = {};
  // RubyHeight and TranslationHeight depend on companions_, which therefore has to be set before
  // this.
  setFixedHeight(2 * QFontMetrics(font()).height() + 3 * kMargin + RubyHeight() + TranslationHeight());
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
  // Finds the first tag strictly after the position: with tags at 1000 and 5000, position 999
  // gives 1000 and position 1000 gives 5000.
  const auto later = std::upper_bound(line_times_.begin(), line_times_.end(), position_ms);
  const std::optional<std::int64_t> next_line_ms =
      later == line_times_.end() ? std::nullopt : std::optional(*later);
  shown_.line = timeline_->LineAt(position_ms);
  // The timeline is asked which line starts then, because with repeated tags it need not be the
  // one below in the sheet.
  shown_.next_line = next_line_ms ? timeline_->LineAt(*next_line_ms) : std::nullopt;
  shown_.fill = shown_.line ? lyrics::FillAt(lines_[*shown_.line], position_ms, next_line_ms) : lyrics::KaraokeFill{};
  update();
}

void KaraokeView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QFontMetrics metrics(font());
  const int line_height = metrics.height();
  // The ruby row is reserved whenever the sheet has companions, even if this line has none, so the
  // sung line does not jump up and down between lines.
  const QRect first(kMargin, kMargin + RubyHeight(), width() - 2 * kMargin, line_height);
  const QRect second = first.translated(0, line_height + kMargin + TranslationHeight());
  if (shown_.line) {
    // The fill is the width before the current unit plus a fraction of the unit's own width: from
    // 40 to 100 px at fraction 0.5 it is 40 + 30 = 70 px.
    const lyrics::KaraokeLine& line = lines_[*shown_.line];
    // A line without inline tags is sung whole from its line tag.
    const int filled =
        line.timed() ? TextWidth(metrics, line.text, shown_.fill.begin) +
                           static_cast<int>(shown_.fill.fraction *
                                            (TextWidth(metrics, line.text, shown_.fill.end) -
                                             TextWidth(metrics, line.text, shown_.fill.begin)))
                     : metrics.horizontalAdvance(ToQt(line.text));
    PaintLine(painter, first, ToQt(line.text), filled);
    PaintCompanions(painter, first, *shown_.line);
  }
  // A line whose own tag comes next would otherwise appear twice.
  if (shown_.next_line && shown_.next_line != shown_.line) {
    painter.setPen(kNextLineColour);
    painter.drawText(second, Qt::AlignHCenter | Qt::AlignVCenter, ToQt(lines_[*shown_.next_line].text));
  }
}

int KaraokeView::RubyHeight() const {
  return companions_.Any() ? QFontMetrics(CompanionFont(font(), kRubyScale)).height() : 0;
}

int KaraokeView::TranslationHeight() const {
  return companions_.Any() ? QFontMetrics(CompanionFont(font(), kTranslationScale)).height() + kMargin / 2 : 0;
}

// The romanization over the sung line's characters, the translation under it.
void KaraokeView::PaintCompanions(QPainter& painter, const QRect& sung_area, std::size_t line) {
  const Companions* companions = companions_.Of(line);
  if (companions == nullptr) return;
  // The smaller font and the companion pen must not carry over to the next line, which paintEvent
  // draws afterwards with the same painter.
  painter.save();
  painter.setPen(kCompanionColour);
  if (!companions->romanization.isEmpty()) {
    painter.setFont(CompanionFont(font(), kRubyScale));
    const QRect above(sung_area.left(), sung_area.top() - RubyHeight(), sung_area.width(), RubyHeight());
    PaintRomanization(painter, above, sung_area, font(), lines_[line].text, *companions);
  }
  if (!companions->translation.isEmpty()) {
    painter.setFont(CompanionFont(font(), kTranslationScale));
    const QRect below(sung_area.left(), sung_area.bottom() + kMargin / 2, sung_area.width(), TranslationHeight());
    painter.drawText(below, Qt::AlignHCenter | Qt::AlignTop, companions->translation);
  }
  painter.restore();
}

// The whole line in the unsung colour, then its sung part again in the sung
// colour, clipped at the fill.
void KaraokeView::PaintLine(QPainter& painter, const QRect& area, const QString& text, int filled_width) {
  const int text_width = QFontMetrics(font()).horizontalAdvance(text);
  // The clip has to begin where the centred text begins, so this repeats the centring of
  // AlignHCenter: 300 px of text in a 500 px area starts 100 px in.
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
