#include "app/waveform/song_analysis_controller.h"

#include <QTimer>

#include <exception>
#include <utility>

#include "app/waveform/waveform_view.h"
#include "lyrics/error.h"
#include "playback/song_analysis.h"

namespace app {
namespace {

constexpr int kPollMs = 100;

}  // namespace

SongAnalysisController::SongAnalysisController(WaveformView& view, QObject* parent)
    : QObject(parent), view_(view), poll_timer_(new QTimer(this)) {
  poll_timer_->setInterval(kPollMs);
  connect(poll_timer_, &QTimer::timeout, this, &SongAnalysisController::Poll);
}

SongAnalysisController::~SongAnalysisController() = default;

// The old analysis is cancelled before the new one starts, so two never
// compete for the machine.
void SongAnalysisController::Start(const std::string& path) {
  Stop();
  view_.ShowAnalysing(0, {});
  try {
    analysis_ = std::make_unique<playback::SongAnalysis>(path);
  } catch (const std::exception& error) {
    view_.ShowFailure(lyrics::ReportOf(error));
    return;
  }
  poll_timer_->start();
}

void SongAnalysisController::Stop() {
  poll_timer_->stop();
  analysis_.reset();
  view_.ShowNoSong();
  emit OnsetsFound({});
}

// A song that cannot be analysed is no error of the command that loaded it:
// the reason shows in the view and the song plays on.
void SongAnalysisController::Poll() {
  if (!analysis_->Finished()) {
    view_.ShowAnalysing(analysis_->Progress(), analysis_->PeaksFrom(view_.Peaks().size()));
    return;
  }
  poll_timer_->stop();
  try {
    analysis::AudioAnalysis result = analysis_->Result();
    view_.ShowPeaks(std::move(result.peaks),
                    std::make_shared<const analysis::Spectrogram>(std::move(result.spectrogram)), result.cut_short);
    emit OnsetsFound(result.onsets);
  } catch (const std::exception& error) {
    view_.ShowFailure(lyrics::ReportOf(error));
  }
  analysis_.reset();
}

}  // namespace app
