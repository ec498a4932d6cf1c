#pragma once

#include <string>

namespace playback {

// What the transport shows; the main window implements it, tests fake it.
class TransportView {
 public:
  virtual ~TransportView() = default;

  virtual void SetPlayCaption(const std::string& caption) = 0;     // N20: "暂停&G" / "播放&P"
  virtual void SetClockRunning(bool running) = 0;                  // the clock timer tmr1
  virtual void ShowClockText(const std::string& clock_text) = 0;   // Label1
  virtual void ShowPositionStatus(const std::string& text) = 0;    // status panel 1
  virtual void ShowLengthStatus(const std::string& text) = 0;      // status panel 0
  virtual void ShowSongPath(const std::string& text) = 0;          // status panel 2
  virtual void ShowSongName(const std::string& file_name) = 0;     // window caption
  virtual void SetTitleField(const std::string& title) = 0;        // Edit2
  // The playback speed factor (1.0 normal); shown while it is not 1.
  virtual void ShowSpeed(double speed) = 0;
  // A problem with the playing song, for the status bar; empty clears it.
  virtual void ShowPlaybackWarning(const std::string& text) = 0;
};

}  // namespace playback
