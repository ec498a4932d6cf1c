// The waveform view: one repaint with 1,000 markers, over the peaks and over
// the spectrogram at the narrowest, default and widest zoom (goal: under
// 8 ms), and the markers' update after a stamp on a 1,000-line sheet.

#include <QApplication>
#include <QImage>
#include <QWheelEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "app/waveform/tag_markers.h"
#include "app/waveform/waveform_view.h"
#include "lyrics/clock_text.h"

namespace app_bench {
namespace {

constexpr int kLines = 1'000;
constexpr std::int64_t kSongMs = 240'000;

// A line every step_ms, each with a tag and a few words.
QString TaggedSheet(std::int64_t step_ms) {
  QString text;
  for (int i = 0; i < kLines; ++i) {
    text += QString::fromStdString("[" + lyrics::ClockText(i * step_ms) + "]第") + QString::number(i) +
            "行歌词，我们一起唱\n";
  }
  return text;
}

// A tone whose loudness swells and falls, so every column has its own height.
analysis::PeakBuckets SongPeaks() {
  analysis::PeakBuckets peaks;
  const auto count = static_cast<std::size_t>(kSongMs / analysis::PeakBuckets::kBucketMs);
  peaks.min.resize(count);
  peaks.max.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const auto level = static_cast<float>(0.5 + 0.5 * std::sin(static_cast<double>(i) / 300.0));
    peaks.max[i] = level;
    peaks.min[i] = -level;
  }
  return peaks;
}

// range(0): ms between markers: 240 spreads them over the song, 8 puts all
// 1,000 inside the default 8-second detail.
void BM_WaveformRepaint(benchmark::State& state) {
  QPlainTextEdit sheet;
  sheet.setPlainText(TaggedSheet(state.range(0)));
  const app::TagMarkers markers(*sheet.document());
  app::WaveformView view;
  view.resize(1280, app::WaveformView::kHeight);
  view.SetMarkers(&markers);
  view.SetSongLengthMs(kSongMs);
  view.ShowPeaks(SongPeaks());
  view.SetPlaying(true);
  view.SetCaretLine(kLines / 2);
  QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
  std::int64_t playhead_ms = 3'000;
  for (auto _ : state) {
    view.SetPlayheadMs(playhead_ms);
    view.render(&image);
    playhead_ms = playhead_ms % 6'000 + 33;
  }
  state.counters["markers_in_detail"] = static_cast<double>(
      markers.InRange(playhead_ms - 3'000, playhead_ms + 5'000).size());
}
BENCHMARK(BM_WaveformRepaint)->Arg(240)->Arg(8)->Unit(benchmark::kMillisecond);

// A spectrogram of the song whose every cell differs from its neighbours.
std::shared_ptr<const analysis::Spectrogram> SongSpectrogram() {
  auto spectrogram = std::make_shared<analysis::Spectrogram>();
  const auto columns = static_cast<std::size_t>(static_cast<double>(kSongMs) / analysis::Spectrogram::kColumnMs);
  spectrogram->levels.resize(columns * analysis::Spectrogram::kRows);
  for (std::size_t i = 0; i < spectrogram->levels.size(); ++i) {
    spectrogram->levels[i] = static_cast<std::uint8_t>((i * 37 + i / 96 * 11) % 256);
  }
  return spectrogram;
}

// Ctrl+wheel notches over the detail until its span is about span_ms.
void ZoomTo(app::WaveformView& view, std::int64_t span_ms) {
  for (int notch = 0; notch < 40 && std::abs(view.DetailSpanMs() - span_ms) * 5 > span_ms; ++notch) {
    const int delta = view.DetailSpanMs() > span_ms ? 120 : -120;
    const QPointF at(view.width() / 2.0, view.DetailRect().center().y());
    QWheelEvent wheel(at, view.mapToGlobal(at), {}, {0, delta}, Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &wheel);
  }
}

// range(0): the detail's span in ms. The playhead moves every repaint, as it
// does while playing, so the spectrogram is drawn anew each time.
void BM_SpectrogramRepaint(benchmark::State& state) {
  QPlainTextEdit sheet;
  sheet.setPlainText(TaggedSheet(240));
  const app::TagMarkers markers(*sheet.document());
  app::WaveformView view;
  view.resize(1280, app::WaveformView::kHeight);
  view.SetMarkers(&markers);
  view.SetSongLengthMs(kSongMs);
  view.ShowPeaks(SongPeaks(), SongSpectrogram());
  view.ShowSpectrogram(true);
  view.SetPlaying(true);
  ZoomTo(view, state.range(0));
  QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
  std::int64_t playhead_ms = 30'000;
  for (auto _ : state) {
    view.SetPlayheadMs(playhead_ms);
    view.render(&image);
    playhead_ms = 30'000 + (playhead_ms + 33) % 60'000;
  }
  state.counters["span_ms"] = static_cast<double>(view.DetailSpanMs());
}
BENCHMARK(BM_SpectrogramRepaint)->Arg(2'000)->Arg(8'000)->Arg(60'000)->Unit(benchmark::kMillisecond);

// range(0): 1 with the markers following the sheet, 0 without, so the
// difference is the markers' share of a stamp.
void BM_StampOnTaggedSheet(benchmark::State& state) {
  QPlainTextEdit sheet;
  sheet.setPlainText(TaggedSheet(240));
  std::unique_ptr<app::TagMarkers> markers;
  if (state.range(0) == 1) markers = std::make_unique<app::TagMarkers>(*sheet.document());
  int line = 0;
  for (auto _ : state) {
    QTextCursor cursor(sheet.document()->findBlockByNumber(line));
    cursor.beginEditBlock();
    cursor.insertText("[01:02.03]");
    cursor.endEditBlock();
    line = (line + 7) % kLines;
  }
}
BENCHMARK(BM_StampOnTaggedSheet)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace app_bench
