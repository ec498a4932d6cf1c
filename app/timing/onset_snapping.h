#pragma once

#include <QObject>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "analysis/onset.h"

namespace app {

class Settings;

// A stamp that snapping moved: the time it would have taken and the onset it
// took instead.
struct SnappedStamp {
  std::int64_t from_ms = 0;
  std::int64_t to_ms = 0;
};

// 媒体 → 吸附到起音: while on, a stamp (its lag already taken off) moves to the
// most voice-like onset of the song near it (analysis::SnapToOnset with the
// app's analysis::OnsetSettings), in a window as wide as the user's spread of
// stamps measured by calibration; with none there, or while the song's
// analysis has not found its onsets yet, it stays. The switch's first state
// is kOnByDefault; the user's choice is remembered in the settings. Keeps the
// song's onsets and the last stamp it moved, for the waveform to show.
class OnsetSnapping : public QObject {
  Q_OBJECT

 public:
  // settings outlives this.
  OnsetSnapping(Settings& settings, QObject* parent);

  bool On() const { return on_; }
  void SetOn(bool on);

  // Whether snapping is on before the user chose: on once the accuracy
  // bench's voice fixtures all meet their goals with the app's settings; the
  // spoken syllables over a beat, the consonant-initial ones and the sung
  // phrases do not yet.
  static constexpr bool kOnByDefault = false;

  // The onsets of the song loaded, ascending; empty while none are known.
  void SetOnsets(const std::vector<analysis::Onset>& onsets);
  std::span<const analysis::Onset> Onsets() const { return onsets_; }

  // The time a stamp at time_ms, made at `speed`, takes. Remembers it as the
  // last snapped stamp when it moved, and forgets the one before when it did
  // not.
  std::int64_t Snap(std::int64_t time_ms, double speed);
  // The last stamp moved, while no later stamp, song or switch made it stale.
  const std::optional<SnappedStamp>& LastSnap() const { return last_snap_; }

 signals:
  // The onsets or the last snapped stamp changed.
  void Changed();

 private:
  void ForgetLastSnap();

  Settings& settings_;
  bool on_;
  std::vector<analysis::Onset> onsets_;
  std::optional<SnappedStamp> last_snap_;
};

}  // namespace app
