#pragma once

#include <QObject>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "analysis/onset.h"

class QTimer;

namespace playback {
class SongAnalysis;
}

namespace app {

class WaveformView;

// Owns the analysis of the song loaded last and hands what it has to the view
// ten times a second: progress and the peaks decoded since the last time
// (never all of them again: a long song has millions), then all the peaks or
// why there are none, and the song's onsets to whoever wants them. A new song
// or the end of the controller cancels the one before, so its peaks never
// reach the view.
class SongAnalysisController : public QObject {
  Q_OBJECT

 public:
  SongAnalysisController(WaveformView& view, QObject* parent);
  ~SongAnalysisController() override;

  // Starts analysing path at once, in the background.
  void Start(const std::string& path);
  // Cancels the analysis and empties the view.
  void Stop();

 signals:
  // The song's onsets, ascending, once its analysis is done; empty when the
  // song is forgotten or its analysis failed.
  void OnsetsFound(const std::vector<analysis::Onset>& onsets);

 private:
  void Poll();

  WaveformView& view_;
  QTimer* poll_timer_;
  std::unique_ptr<playback::SongAnalysis> analysis_;
};

}  // namespace app
