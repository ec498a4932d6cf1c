#include "app/waveform/waveform_controller.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <optional>

#include "app/commands/command_guard.h"
#include "app/player/playback_clock.h"
#include "app/sheet/plain_text_sheet.h"
#include "app/translation/paired_sheet.h"
#include "app/waveform/song_analysis_controller.h"
#include "app/waveform/tag_markers.h"
#include "app/waveform/waveform_view.h"
#include "lyrics/inline_tags.h"
#include "lyrics/tag_positions.h"
#include "lyrics/word_timing.h"
#include "playback/transport.h"

namespace app {
namespace {

std::string RetimedLine(const std::string& line, const TagMarker& marker, std::int64_t time_ms) {
  const auto index = static_cast<std::size_t>(marker.tag_index);
  if (marker.kind == MarkerKind::kLineTag) return lyrics::WithTagRetimed(line, index, time_ms);
  if (index >= lyrics::ReadWordTags(line).inline_tags.size()) return line;
  return lyrics::RetimedInlineTag(line, index, time_ms);
}

}  // namespace

WaveformController::WaveformController(WaveformView& view, QPlainTextEdit& sheet,
                                       playback::Transport& transport, const PlaybackClock& clock,
                                       Prompts& prompts, QObject* parent)
    : QObject(parent),
      view_(view),
      sheet_(sheet),
      writer_(sheet),
      transport_(transport),
      clock_(clock),
      prompts_(prompts),
      markers_(new TagMarkers(*sheet.document(), this)),
      analysis_(new SongAnalysisController(view, this)) {
  view_.SetMarkers(markers_);
  view_.installEventFilter(this);
  connect(&clock_, &PlaybackClock::Reported, this, &WaveformController::Follow);
  connect(&sheet_, &QPlainTextEdit::cursorPositionChanged, this, &WaveformController::FollowCaret);
  connect(&view_, &WaveformView::SeekRequested, this, &WaveformController::Seek);
  connect(&view_, &WaveformView::MarkerMoved, this, &WaveformController::Retime);
}

void WaveformController::ForgetSong() { analysis_->Stop(); }

// Only after the player's open: the first one loads GStreamer's plugins, and
// the analysis loading the same plugin in its thread at that moment left the
// player without its playbin element.
void WaveformController::SongLoaded(const std::string& path) { analysis_->Start(path); }

// A hidden view skips the clock's readings; it catches up when shown.
void WaveformController::Follow(const playback::PlaybackState& state, playback::PlaybackEvent event) {
  const bool playing = state.mode == playback::PlayMode::kPlaying;
  if (playing != playing_) {
    playing_ = playing;
    view_.SetPlaying(playing);
  }
  if (event != playback::PlaybackEvent::kTicked || view_.isVisible()) ShowPlayhead(state);
}

void WaveformController::ShowPlayhead(const playback::PlaybackState& state) {
  view_.SetSongLengthMs(state.length_ms);
  view_.SetPlayheadMs(state.position_ms);
}

bool WaveformController::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show) ShowPlayhead(clock_.Last());
  return QObject::eventFilter(watched, event);
}

// Stopped or paused, the detail brings the caret line's first marker into
// view; playing, it keeps to the playhead.
void WaveformController::FollowCaret() {
  const int line = sheet_.textCursor().blockNumber();
  view_.SetCaretLine(line);
  if (playing_) return;
  if (const std::optional<TagMarker> first = markers_->FirstOfLine(line)) view_.ShowTimeMs(first->time_ms);
}

void WaveformController::Seek(std::int64_t position_ms) {
  RunGuarded(prompts_, [&] { transport_.SeekMs(position_ms); });
}

void WaveformController::Retime(const TagMarker& marker, std::int64_t time_ms) {
  RunGuarded(prompts_, [&] {
    if (RetimeInSheet(marker, time_ms)) emit TagRetimed();
  });
}

// The marker may stand for a line edited since the drag began: the line's
// tags are read again, and a tag that is gone is left alone.
bool WaveformController::RetimeInSheet(const TagMarker& marker, std::int64_t time_ms) {
  PlainTextSheet sheet(writer_);
  PairedSheet pairs(sheet, *sheet_.document());
  if (marker.line >= pairs.LineCount()) return false;
  pairs.ReplaceLine(marker.line, RetimedLine(pairs.Line(marker.line), marker, time_ms));
  return true;
}

}  // namespace app
