// The waveform view: one repaint with 1,000 markers, and the markers' update
// after a stamp on a 1,000-line sheet.

#include <QImage>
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
