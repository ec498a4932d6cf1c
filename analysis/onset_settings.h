#pragma once

#include <cstdint>

namespace analysis {

// How onsets are found and how a stamp chooses one: what the app runs and what
// bench/analysis_onset_accuracy_bench measures and chooses, field by field.
struct OnsetSettings {
  // The onset function hears this band of the voice: its fundamental and the
  // consonants' noise, not the kick below. The hiss of s, sh and x lies
  // mostly at 4-8 kHz, so the band goes to the top the analysis holds; the
  // hi-hat up there goes with the harmonic split.
  float low_hz = 150;
  float high_hz = 8000;
  // How much of the side's magnitude comes off the mid's, bin by bin: 0 hears
  // the plain mono mix, 1 takes away what is panned hard to one side, 2 keeps
  // only what lies within about 10 dB of the centre (a source's weaker
  // channel at least a third of its stronger), where a lead voice is mixed;
  // 3 (within 6 dB) snaps no better once only what holds counts. A drum
  // panned partly to one side still sounds 10 dB down at 1. A mono song has
  // no side.
  float side_weight = 2;
  // Keep only the harmonic part of the spectrum (median across time against
  // median across frequency), which removes drum hits but keeps a held
  // consonant and a vowel.
  bool harmonic_only = true;
  int harmonic_frames = 17;   // the time median, odd: 136 ms
  int percussive_bins = 17;   // the frequency median, odd: 530 Hz
  // An onset is where the band's level leaves its floor (its lowest in the
  // 64 ms before) and climbs at least rise_db within the next 96 ms.
  float rise_db = 9;
  // The floor is the lowest level in this many frames before (8 ms each).
  // A shorter floor lets a word sung just after a drum hit rise from the
  // hit's tail, but lets more of the song's swells pass for onsets: the
  // accuracy bench keeps 64 ms.
  int floor_frames = 8;
  // A sound counts from where it holds for sustain_frames (8 ms each; 0:
  // off): each bin's level is no more than the least it keeps over them,
  // within sustain_bins either side. A drum hit's attack is gone by then, so
  // a hit just before a word no longer lifts the time median early and pulls
  // the word's start 20-50 ms before it. At most harmonic_frames / 2 + 1.
  // 32 ms snaps closer than 64 on the accuracy bench: a short syllable's
  // consonant holds only briefly. Each bin on its own (0) snaps a little
  // closer than with its neighbours: a consonant's noise holds in few bins
  // at once.
  int sustain_frames = 4;
  int sustain_bins = 0;
  // Rises closer than this, in any parts, are one onset, the earliest. At
  // 20 ms the bench's stamps snap worse: more onsets, more wrong choices.
  double merge_ms = 50;

  // Choosing among onsets near a stamp: the most voice-like, weighed by
  // distance (false: the nearest one, as before).
  bool prefer_voice = true;
  // How much a following rise in pitch confidence adds to an onset's
  // strength when it is weighed: 0 counts strength alone.
  float voicing_weight = 0;
  // An onset where the held parts dip (a drum hit, see Onset::dip_db) weighs
  // as if its strength fell by dip_weight times the dip, as an amplitude
  // (0: not at all): at 2.5 a 12 dB dip leaves 3%, a 1 dB one 75%. A drum
  // hit just before a word the band hides, as strong as a sung start, then
  // leaves the stamp where it is.
  float dip_weight = 2.5F;
  // The weighed voice-likeness (strength times distance weight) an onset
  // needs to take the stamp: a typical onset (strength 1) anywhere in the
  // window, a weak one only near the stamp. A weak onset far out is as
  // likely another sound as the stamp's, and the stamp is better left alone.
  float least_weight = 0.2F;
  // Strength counts as this power of itself (1: as it is): a loud band onset
  // beside a word's weak start then counts less against it; at 0.5 one four
  // times as strong weighs twice as much.
  float strength_power = 0.5F;
  // The best onset takes the stamp only when it weighs at least this many
  // times the runner-up (1: always). Two onsets of like weight leave it
  // unclear which sound the stamp meant, and a wrong snap costs more than
  // leaving it: the stamp stays. Once drum hits weigh little (dip_weight),
  // 1.5 snaps a little closer than 2 on the accuracy bench.
  float clear_margin = 1.5F;
  // The window and the distance weight scale with the user's spread of
  // stamps from calibration, in song time (so half as wide at 0.5x).
  // 2 spreads hold 95% of a user's stamps: narrower, and the stamps
  // farthest out miss even a clean onset; wider, and a stamp reaches more of
  // the neighbouring sounds than of its own. With drum hits weighing little
  // (dip_weight), 2 snaps a little closer than 1.75 on the accuracy bench.
  double window_per_spread = 2.0;
  std::int64_t min_window_ms = 40;
  std::int64_t max_window_ms = 150;
  // The spread assumed before any calibration measured one.
  std::int64_t default_spread_ms = 40;

  // Field by field, so a new setting takes part without being listed.
  bool operator==(const OnsetSettings&) const = default;
};

}  // namespace analysis
