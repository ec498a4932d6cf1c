#pragma once

namespace playback {

// A playback speed held as whole hundredths, so stepping up and down never
// drifts by floating-point error: 0.25x to 2.0x, in steps of 0.05 below 1x
// and 0.1 from 1x up.
class PlaybackSpeed {
 public:
  static constexpr int kSlowestHundredths = 25;
  static constexpr int kFastestHundredths = 200;
  static constexpr int kNormalHundredths = 100;

  constexpr PlaybackSpeed() = default;
  // Rounded to the nearest hundredth and clamped to the range.
  static PlaybackSpeed FromFactor(double factor);

  // The next speed on the step grid above or below; a speed off the grid goes
  // to the nearest grid speed in that direction. The ends stay where they are.
  PlaybackSpeed Faster() const;
  PlaybackSpeed Slower() const;

  int Hundredths() const { return hundredths_; }
  double Factor() const { return hundredths_ / 100.0; }
  bool IsNormal() const { return hundredths_ == kNormalHundredths; }
  friend bool operator==(PlaybackSpeed, PlaybackSpeed) = default;

 private:
  explicit constexpr PlaybackSpeed(int hundredths) : hundredths_(hundredths) {}
  int hundredths_ = kNormalHundredths;
};

}  // namespace playback
