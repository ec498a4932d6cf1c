#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>

#include "analysis/audio_analysis.h"
#include "app/waveform/spectrogram_image.h"
#include "app/waveform/tag_markers.h"
#include "app/waveform/waveform_painting.h"
#include "lyrics/report.h"

namespace app {

class OnsetSnapping;

// The song's waveform in two rows: the whole song, thin, on top, and below it
// a detail around the playhead with a marker for every time tag of the sheet.
// A click in either row asks to seek there; a marker dragged in the detail
// asks on release for its tag's new time. The view draws what it is given and
// changes nothing itself.
class WaveformView : public QWidget {
  Q_OBJECT

 public:
  static constexpr std::int64_t kDefaultSpanMs = 8'000;
  static constexpr std::int64_t kMinSpanMs = 2'000;
  static constexpr std::int64_t kMaxSpanMs = 60'000;
  static constexpr int kHeight = 110;
  static constexpr int kOverviewHeight = 24;

  explicit WaveformView(QWidget* parent = nullptr);

  // The markers drawn, repainted as they change; they must outlive the view.
  void SetMarkers(const TagMarkers* markers);
  const TagMarkers* Markers() const { return markers_; }
  // The onsets drawn as faint ticks in the detail, and the last snapped stamp;
  // repainted as they change. It must outlive the view.
  void SetSnapping(const OnsetSnapping* snapping);
  void SetCaretLine(int line);
  void SetSongLengthMs(std::int64_t length_ms);
  void SetPlayheadMs(std::int64_t position_ms);
  // While playing, the playhead stays at a third of the detail's width;
  // otherwise the detail moves only when the playhead leaves it.
  void SetPlaying(bool playing);
  // Moves the detail to show time_ms if it is out of sight; not while
  // playing, when the detail keeps to the playhead.
  void ShowTimeMs(std::int64_t time_ms);

  // What the analysis has to show: nothing yet, part of the peaks, all of
  // them, or why there are none. While it runs, each call brings the peaks
  // decoded since the last, added to those shown.
  void ShowNoSong();
  void ShowAnalysing(double progress, const analysis::PeakBuckets& new_peaks);
  // All the peaks, and the spectrogram from the same analysis. cut_short: the
  // analysis stopped at its ceiling, so the peaks cover only the song's
  // beginning; the view says so.
  void ShowPeaks(analysis::PeakBuckets peaks, std::shared_ptr<const analysis::Spectrogram> spectrogram = nullptr,
                 bool cut_short = false);
  // 媒体 → 显示频谱: the detail row shows the spectrogram instead of the peaks
  // once the analysis is done, with markers, onsets and playhead over it.
  void ShowSpectrogram(bool shown);
  bool SpectrogramShown() const { return spectrogram_shown_; }
  // reason: as playback/ reported it; worded in the interface language at each paint.
  void ShowFailure(lyrics::Report reason);

  // What it shows: the peaks so far or all of them, or the failure message.
  const analysis::PeakBuckets& Peaks() const { return peaks_; }
  bool PeaksComplete() const { return analysis_ == Analysis::kDone; }
  QString Failure() const;
  std::int64_t DetailSpanMs() const { return span_ms_; }
  // Where the rows are and how times map to x in them.
  QRect OverviewRect() const;
  QRect DetailRect() const;
  TimeAxis OverviewAxis() const;
  TimeAxis DetailAxis() const;

 signals:
  void SeekRequested(std::int64_t position_ms);
  // A marker was dropped at a new time (10 ms steps, within its earliest and
  // latest times).
  void MarkerMoved(app::TagMarker marker, std::int64_t time_ms);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  enum class Analysis { kNone, kRunning, kDone, kFailed };

  void PaintOverview(QPainter& painter);
  void PaintDetail(QPainter& painter);
  const QImage& OverviewPeaks();
  void SetPeaks(Analysis state, analysis::PeakBuckets peaks);
  void FollowPlayhead();
  void Zoom(double steps, double anchor_x);
  std::optional<TagMarker> MarkerNear(QPoint at) const;
  static std::int64_t DropTime(std::int64_t ms);

  const TagMarkers* markers_ = nullptr;
  const OnsetSnapping* snapping_ = nullptr;
  int caret_line_ = -1;
  std::int64_t length_ms_ = 0;
  std::int64_t playhead_ms_ = 0;
  bool playing_ = false;
  std::int64_t span_ms_ = kDefaultSpanMs;
  double detail_first_ms_ = -kDefaultSpanMs / 3.0;

  Analysis analysis_ = Analysis::kNone;
  double progress_ = 0;
  analysis::PeakBuckets peaks_;
  lyrics::Report failure_reason_;
  bool cut_short_ = false;
  // The whole-song row's peaks, drawn again only when they or the size change.
  QImage overview_peaks_;
  bool spectrogram_shown_ = false;
  SpectrogramImage spectrogram_;

  LabelTexts label_texts_;
  std::optional<MarkerDrag> drag_;
  std::optional<QPoint> hover_;
};

}  // namespace app
