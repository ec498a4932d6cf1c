/*
 * Holds the state of a two-row waveform and turns it into paint and signals. The setters store a
 * value and ask for a repaint; paintEvent then derives a TimeAxis for each row from the song
 * length, the detail's start and span, and the widget's width. The mouse handlers run the same
 * axes backwards, from x to time, and emit requests instead of moving the playhead or a tag
 * themselves. Each analysis state is entered through SetPeaks, which also resets what belonged to
 * the previous one.
 */
#include "app/waveform/waveform_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/language/core_text.h"
#include "app/timing/onset_snapping.h"
#include "app/waveform/snap_painting.h"
#include "app/waveform/spectrogram_image.h"

namespace app {
namespace {

const QColor kBackground(32, 36, 40);
const QColor kOverviewBackground(24, 27, 30);
const QColor kPeakColor(79, 176, 198);
const QColor kProgressColor(79, 176, 198, 90);
const QColor kDetailWindowColor(255, 255, 255, 40);
const QColor kHoverColor(255, 255, 255, 110);
constexpr int kMarkerGrabPx = 4;
constexpr std::int64_t kDropStepMs = 10;
// One wheel notch zooms by this factor.
constexpr double kZoomStep = 1.25;
constexpr double kWheelNotch = 120.0;

}  // namespace

WaveformView::WaveformView(QWidget* parent) : QWidget(parent) {
  setObjectName("WaveformView");
  setMinimumHeight(kHeight);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  // Moves must arrive with no button held, for the hover line and for the pointer's shape over a
  // marker.
  setMouseTracking(true);
  // Qt no longer clears the widget before painting, so paintEvent has to fill all of it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void WaveformView::SetMarkers(const TagMarkers* markers) {
  // Drops the link to the former markers, which would otherwise go on repainting this view.
  if (markers_ != nullptr) disconnect(markers_, nullptr, this, nullptr);
  markers_ = markers;
  if (markers_ != nullptr) connect(markers_, &TagMarkers::MarkersChanged, this, qOverload<>(&QWidget::update));
  update();
}

void WaveformView::SetSnapping(const OnsetSnapping* snapping) {
  snapping_ = snapping;
  connect(snapping_, &OnsetSnapping::Changed, this, qOverload<>(&QWidget::update));
  update();
}

void WaveformView::SetCaretLine(int line) {
  if (line == caret_line_) return;
  caret_line_ = line;
  update();
}

void WaveformView::SetSongLengthMs(std::int64_t length_ms) {
  if (length_ms == length_ms_) return;
  length_ms_ = length_ms;
  // The cached row is drawn to the scale of length over width, so a new length makes it stale.
  overview_peaks_ = QImage();
  update();
}

void WaveformView::SetPlayheadMs(std::int64_t position_ms) {
  playhead_ms_ = position_ms;
  FollowPlayhead();
  update();
}

void WaveformView::SetPlaying(bool playing) {
  playing_ = playing;
  // Starting to play brings the playhead to its third at once; stopping leaves the detail where it
  // is unless the playhead is out of sight.
  FollowPlayhead();
  update();
}

void WaveformView::ShowTimeMs(std::int64_t time_ms) {
  const auto time = static_cast<double>(time_ms);
  if (playing_ || (time >= detail_first_ms_ && time < detail_first_ms_ + static_cast<double>(span_ms_))) return;
  // With a span of 8000, showing 20000 starts the detail at about 17333, leaving a third of the
  // row before that time.
  detail_first_ms_ = time - static_cast<double>(span_ms_) / 3.0;
  update();
}

void WaveformView::ShowNoSong() {
  // update() only schedules a paint, so the paint asked for in here already sees the length and
  // playhead set below.
  SetPeaks(Analysis::kNone, {});
  length_ms_ = 0;
  playhead_ms_ = 0;
  FollowPlayhead();
}

void WaveformView::ShowAnalysing(double progress, const analysis::PeakBuckets& new_peaks) {
  progress_ = progress;
  // The first call of a run clears what an earlier state showed; later calls find kRunning and
  // append.
  if (analysis_ != Analysis::kRunning) SetPeaks(Analysis::kRunning, {});
  if (new_peaks.size() == 0) return;
  peaks_.min.insert(peaks_.min.end(), new_peaks.min.begin(), new_peaks.min.end());
  peaks_.max.insert(peaks_.max.end(), new_peaks.max.begin(), new_peaks.max.end());
  // The overview spans the whole song, so its cached image has to be redrawn with each batch.
  overview_peaks_ = QImage();
  update();
}

void WaveformView::ShowPeaks(analysis::PeakBuckets peaks, std::shared_ptr<const analysis::Spectrogram> spectrogram,
                             bool cut_short) {
  spectrogram_.SetSpectrogram(std::move(spectrogram));
  SetPeaks(Analysis::kDone, std::move(peaks));
  // Set after SetPeaks, which resets the flag to false.
  cut_short_ = cut_short;
}

void WaveformView::ShowSpectrogram(bool shown) {
  spectrogram_shown_ = shown;
  update();
}

void WaveformView::ShowFailure(lyrics::Report reason) {
  failure_reason_ = std::move(reason);
  SetPeaks(Analysis::kFailed, {});
}

// Made at each paint, so a language switch shows at the next.
QString WaveformView::Failure() const {
  if (analysis_ != Analysis::kFailed) return {};
  return tr("无法分析波形：%1").arg(CoreText(failure_reason_));
}

void WaveformView::SetPeaks(Analysis state, analysis::PeakBuckets peaks) {
  // A spectrogram belongs to a finished analysis. For kDone it is kept, because ShowPeaks has set
  // the new one just before.
  if (state != Analysis::kDone) spectrogram_.SetSpectrogram(nullptr);
  analysis_ = state;
  peaks_ = std::move(peaks);
  cut_short_ = false;
  overview_peaks_ = QImage();
  update();
}

QRect WaveformView::OverviewRect() const { return {0, 0, width(), kOverviewHeight}; }

// Starts one pixel below the overview, leaving a row of plain background between them: y = 25 and
// height 85 in a view 110 high.
QRect WaveformView::DetailRect() const { return {0, kOverviewHeight + 1, width(), height() - kOverviewHeight - 1}; }

TimeAxis WaveformView::OverviewAxis() const {
  // The lower bounds of 1 keep ms_per_px above zero, since TimeAxis::X divides by it. A song of
  // 180000 ms across 900 pixels gives 200 ms per pixel.
  const double length = static_cast<double>(std::max<std::int64_t>(length_ms_, 1));
  return {0, 0, length / std::max(1, width())};
}

TimeAxis WaveformView::DetailAxis() const {
  return {0, detail_first_ms_, static_cast<double>(span_ms_) / std::max(1, width())};
}

// While playing the playhead keeps its place; otherwise the detail stays put
// so a click or a drag in it does not move what is under the pointer.
void WaveformView::FollowPlayhead() {
  const auto playhead = static_cast<double>(playhead_ms_);
  const double third = static_cast<double>(span_ms_) / 3.0;
  if (playing_ || playhead < detail_first_ms_ || playhead >= detail_first_ms_ + static_cast<double>(span_ms_)) {
    // This may be negative: a playhead at 0 with a span of 8000 puts the start near -2667, and the
    // left third of the row stays empty.
    detail_first_ms_ = playhead - third;
  }
}

void WaveformView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), kBackground);
  PaintOverview(painter);
  PaintDetail(painter);
}

void WaveformView::PaintOverview(QPainter& painter) {
  const QRect area = OverviewRect();
  painter.fillRect(area, kOverviewBackground);
  if (length_ms_ > 0) painter.drawImage(area.topLeft(), OverviewPeaks());
  if (analysis_ == Analysis::kRunning) {
    painter.fillRect(QRect(area.left(), area.top(), static_cast<int>(area.width() * progress_), area.height()),
                     kProgressColor);
    PaintNotice(painter, area, tr("正在分析波形 %1%").arg(static_cast<int>(progress_ * 100)));
  }
  if (cut_short_) {
    // Works out the time covered from the number of buckets; the division rounds down to whole
    // minutes.
    const auto minutes = static_cast<std::int64_t>(peaks_.size()) * analysis::PeakBuckets::kBucketMs / 60'000;
    PaintNotice(painter, area, tr("歌曲太长，波形只显示前 %1 分钟").arg(minutes));
  }
  if (length_ms_ <= 0) return;
  const TimeAxis axis = OverviewAxis();
  if (markers_ != nullptr) PaintMarkerTicks(painter, area, axis, *markers_);
  // Marks the part of the song the detail shows. At 200 ms per pixel a span of 8000 is 40 pixels
  // wide, and it may begin left of the row.
  const double from = axis.X(std::llround(detail_first_ms_));
  painter.fillRect(QRectF(from, area.top(), static_cast<double>(span_ms_) / axis.ms_per_px, area.height()),
                   kDetailWindowColor);
  PaintPlayhead(painter, area, axis.X(playhead_ms_));
}

void WaveformView::PaintDetail(QPainter& painter) {
  const QRect area = DetailRect();
  const TimeAxis axis = DetailAxis();
  switch (analysis_) {
    case Analysis::kNone: PaintNotice(painter, area, tr("载入音乐后在此显示波形")); break;
    case Analysis::kFailed: PaintNotice(painter, area, Failure()); break;
    // Running and done share this branch: the peaks are drawn until the spectrogram is both wanted
    // and has frames.
    default:
      if (spectrogram_shown_ && spectrogram_.HasFrames()) {
        painter.drawImage(area.topLeft(), spectrogram_.Render(area.size(), axis));
        PaintFrequencyScale(painter, area);
      } else {
        PaintPeaks(painter, area, axis, peaks_, kPeakColor);
      }
      break;
  }
  // From here on the order is the stacking: onsets, then markers, then the playhead, with the time
  // box on top.
  if (snapping_ != nullptr) PaintOnsetsAndSnap(painter, area, axis, snapping_->Onsets(), snapping_->LastSnap());
  if (markers_ != nullptr) PaintMarkers(painter, area, axis, *markers_, {caret_line_, drag_}, label_texts_);
  if (analysis_ != Analysis::kNone) PaintPlayhead(painter, area, axis.X(playhead_ms_));
  // During a drag the box shows the time the marker would take, and the hover line is left out.
  if (drag_) {
    PaintTimeAt(painter, area, static_cast<int>(axis.X(drag_->time_ms)), drag_->time_ms);
    return;
  }
  if (!hover_) return;
  const bool in_overview = OverviewRect().contains(*hover_);
  const QRect row = in_overview ? OverviewRect() : area;
  if (in_overview && length_ms_ <= 0) return;
  painter.setPen(kHoverColor);
  painter.drawLine(hover_->x(), row.top(), hover_->x(), row.bottom());
  PaintTimeAt(painter, row, hover_->x(),
              std::max<std::int64_t>(0, (in_overview ? OverviewAxis() : axis).Ms(hover_->x())));
}

const QImage& WaveformView::OverviewPeaks() {
  const QRect area = OverviewRect();
  // A null image has size 0 by 0, so assigning QImage() anywhere in this class is what forces a
  // redraw here.
  if (overview_peaks_.size() == area.size()) return overview_peaks_;
  overview_peaks_ = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
  overview_peaks_.fill(Qt::transparent);
  QPainter painter(&overview_peaks_);
  PaintPeaks(painter, QRect(QPoint(0, 0), area.size()), OverviewAxis(), peaks_, kPeakColor);
  return overview_peaks_;
}

void WaveformView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  overview_peaks_ = QImage();
}

void WaveformView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  if (OverviewRect().contains(at)) {
    if (length_ms_ > 0) emit SeekRequested(std::max<std::int64_t>(0, OverviewAxis().Ms(at.x())));
    return;
  }
  // Grabbing a marker comes before seeking, so a press close to one does not move the playhead.
  if (const std::optional<TagMarker> marker = MarkerNear(at)) {
    // The drag begins at the marker's own time, so a press and release without a move emits no
    // MarkerMoved.
    drag_ = MarkerDrag{*marker, marker->time_ms};
    update();
    return;
  }
  emit SeekRequested(std::max<std::int64_t>(0, DetailAxis().Ms(at.x())));
}

// A marker that can be grabbed shows it by the pointer's shape.
void WaveformView::mouseMoveEvent(QMouseEvent* event) {
  hover_ = event->position().toPoint();
  if (drag_) {
    // Rounds first and clamps second, so the limits always win, even off the 10 ms steps: 12346
    // rounds to 12350, but with a latest time of 12347 it becomes 12347.
    drag_->time_ms =
        std::clamp(DropTime(DetailAxis().Ms(hover_->x())), drag_->marker.earliest_ms, drag_->marker.latest_ms);
  } else {
    const bool on_marker = DetailRect().contains(*hover_) && MarkerNear(*hover_);
    setCursor(on_marker ? Qt::SizeHorCursor : Qt::ArrowCursor);
  }
  update();
}

void WaveformView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !drag_) return;
  // Ends the drag before emitting, so a slot that changes the markers or repaints the view finds
  // no drag under way.
  const MarkerDrag drag = *std::exchange(drag_, std::nullopt);
  update();
  if (drag.time_ms != drag.marker.time_ms) emit MarkerMoved(drag.marker, drag.time_ms);
}

void WaveformView::wheelEvent(QWheelEvent* event) {
  // Devices with fine scrolling send parts of a notch: a delta of 30 is 0.25 of one.
  const double notches = event->angleDelta().y() / kWheelNotch;
  if (event->modifiers() & Qt::ControlModifier) {
    Zoom(notches, event->position().x());
  } else if (!playing_) {
    // One notch up goes back an eighth of the span, 1000 ms of 8000. While playing this is
    // skipped, as the next playhead update would undo it.
    detail_first_ms_ -= notches * static_cast<double>(span_ms_) / 8.0;
    update();
  }
  event->accept();
}

void WaveformView::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  hover_.reset();
  update();
}

// Wheel up narrows the detail. While playing the playhead keeps its third;
// otherwise the time under the pointer stays under it.
void WaveformView::Zoom(double steps, double anchor_x) {
  // Must be read before span_ms_ changes, as the axis depends on it.
  const std::int64_t anchor_ms = DetailAxis().Ms(anchor_x);
  // From 8000, one notch up gives 6400 and one notch down gives 10000.
  const double span = static_cast<double>(span_ms_) * std::pow(kZoomStep, -steps);
  span_ms_ = std::clamp<std::int64_t>(std::llround(span), kMinSpanMs, kMaxSpanMs);
  if (playing_) {
    FollowPlayhead();
  } else {
    // The axis here already has the new span. With the pointer at x = 400 of 800 over 14000 ms,
    // zooming to 6400 makes 8 ms per pixel, so the detail starts at 14000 - 3200 = 10800.
    detail_first_ms_ = static_cast<double>(anchor_ms) - anchor_x * DetailAxis().ms_per_px;
  }
  update();
}

// The nearest marker within a few pixels, an inline tag's only beside its
// short line; in the band of those, inline tags come first, above it line
// tags. The caret line's first on a tie, as it is drawn on top.
std::optional<TagMarker> WaveformView::MarkerNear(QPoint at) const {
  if (markers_ == nullptr) return std::nullopt;
  const TimeAxis axis = DetailAxis();
  const int x = at.x();
  const bool in_inline_band = InlineMarkerBand(DetailRect()).contains(at);
  std::optional<TagMarker> nearest;
  std::pair<bool, double> nearest_rank;
  // A coarse cut, a pixel wider on both sides; the distance test below decides.
  for (const TagMarker& marker : markers_->InRange(axis.Ms(x - kMarkerGrabPx - 1), axis.Ms(x + kMarkerGrabPx + 1) + 1)) {
    const bool is_inline = marker.kind == MarkerKind::kInlineTag;
    const double px = std::abs(axis.X(marker.time_ms) - x);
    if (px >= kMarkerGrabPx + 1 || (is_inline && !in_inline_band)) continue;
    // The pair compares its bool first, so in the band an inline tag 4 pixels away beats a line
    // tag 1 pixel away. Distance counts only within the same kind.
    const std::pair<bool, double> rank{is_inline != in_inline_band, px};
    // Markers of equal rank, such as two line tags at one time, otherwise keep the first one
    // found. Before anything is found, !nearest accepts the marker whatever nearest_rank holds.
    const bool caret_tie = rank == nearest_rank && marker.line == caret_line_;
    if (!nearest || rank < nearest_rank || caret_tie) {
      nearest = marker;
      nearest_rank = rank;
    }
  }
  return nearest;
}

std::int64_t WaveformView::DropTime(std::int64_t ms) {
  // Rounds to the nearest step: 12344 gives 12340 and 12345 gives 12350. Times before the song
  // become 0.
  return std::max<std::int64_t>(0, (ms + kDropStepMs / 2) / kDropStepMs * kDropStepMs);
}

}  // namespace app
