#pragma once

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace bench {

// A song made for the accuracy bench, at analysis::kSampleRate, and where its
// sounds truly start. A mono track has an empty side.
struct OnsetTrack {
  std::vector<float> mid;
  std::vector<float> side;
  std::vector<std::int64_t> onsets_ms;
};

// (a): 40 bursts of 1 kHz, 80 ms each with a 2 ms attack, 0.7-1.8 s apart.
OnsetTrack ToneTrack(std::mt19937& random);

// (b): 40 Mandarin syllables spoken by espeak-ng (cmn), 0.9-2.0 s apart, over
// a mono bed of held triads, a kick, a snare and a hi-hat at 120 bpm.
OnsetTrack VoiceTrack(const std::filesystem::path& dir, std::mt19937& random);

// (f): the syllables of (b) in the centre, each starting 60 ms after a kick,
// the bed's instruments panned: triads and snare to the left, kick, bass and
// hi-hat to the right.
OnsetTrack StereoTrack(const std::filesystem::path& dir, std::mt19937& random);

// (g): syllables whose first sound is noise (s, sh, x, f, h, z, c), timed from
// that noise, over the mono bed of (b).
OnsetTrack ConsonantTrack(const std::filesystem::path& dir, std::mt19937& random);

// (h): phrases of three to five syllables sung slowly in one breath (held
// vowels, legato, Mandarin tones and a pitch of their own each) over a band
// at 100 bpm: sawtooth chords, a bass, a kick with a click, a snare and
// eighth-note hi-hats, each phrase starting 20-100 ms from a beat.
OnsetTrack SungTrack(const std::filesystem::path& dir, std::mt19937& random);

}  // namespace bench
