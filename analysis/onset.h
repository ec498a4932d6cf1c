#pragma once

#include <cstdint>

namespace analysis {

// Where a sound starts in the voice band, and how voice-like that start is.
struct Onset {
  std::int64_t ms = 0;  // song time
  // The rise of the onset function here over the song's typical onset
  // (its 90th percentile reads 1).
  float strength = 0;
  // How far pitch confidence climbs within 200 ms after it, 0..1: a vowel
  // follows a sung start, not a drum hit.
  float voicing = 0;
  // How far the band's held parts fall as it starts, dB, 0 or less: a drum
  // hit's noise lifts the percussive estimate, and the harmonic mask takes
  // the held chords down with it for a few frames; a voice starting over
  // them only adds to them.
  float dip_db = 0;
};

}  // namespace analysis
