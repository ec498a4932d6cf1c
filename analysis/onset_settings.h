#pragma once

#include <cstdint>

namespace analysis {

// How onsets are found and how a stamp chooses one: what the app runs and what
// bench/analysis_onset_accuracy_bench measures and chooses, field by field.
struct OnsetSettings {
  // The onset function hears this band of the voice: its fundamental and the
  // consonants' noise, not the kick below nor most of the hi-hat above.
  float low_hz = 150;
  float high_hz = 5000;
  // How much of the side's magnitude comes off the mid's, bin by bin: 1 takes
  // away what is panned hard to one side, 0 hears the plain mono mix.
  float side_weight = 1;
  // Keep only the harmonic part of the spectrum (median across time against
  // median across frequency), which removes drum hits but keeps a held
  // consonant and a vowel.
  bool harmonic_only = true;
  int harmonic_frames = 17;   // the time median, odd: 136 ms
  int percussive_bins = 17;   // the frequency median, odd: 530 Hz
  // An onset is where the band's level leaves its floor (its lowest in the
  // 64 ms before) and climbs at least rise_db within the next 96 ms.
  float rise_db = 9;

  // Choosing among onsets near a stamp: the most voice-like, weighed by
  // distance (false: the nearest one, as before).
  bool prefer_voice = true;
  // How much a following rise in pitch confidence adds to an onset's
  // strength when it is weighed: 0 counts strength alone.
  float voicing_weight = 0;
  // The window and the distance weight scale with the user's spread of
  // stamps from calibration, in song time (so half as wide at 0.5x).
  double window_per_spread = 2.0;
  std::int64_t min_window_ms = 40;
  std::int64_t max_window_ms = 150;
  // The spread assumed before any calibration measured one.
  std::int64_t default_spread_ms = 40;
};

}  // namespace analysis
