#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bench/analysis/decoded_song.h"

namespace bench {

// A held sound with no onset after its first instant, decoded as the app
// decodes songs (playback::DecodePipeline), so coding noise is in it.
struct SustainedSound {
  std::string name;  // "sine 440 Hz, ogg"
  DecodedSong samples;
};

// Sounds whose only onset is their start, each seconds long: a 440 Hz sine, a
// triad of sines and a triad of sawtooths (rich in harmonics, as an organ or
// a synth pad) as PCM WAV, Ogg Vorbis, MP3 and WMA, and the playback tests'
// tone songs (MP3, WAV, WMA, ASF). Made in dir with sox and
// gst-launch-1.0; throws std::runtime_error when a tool fails.
std::vector<SustainedSound> MakeSustainedSounds(const std::filesystem::path& dir, int seconds);

}  // namespace bench
