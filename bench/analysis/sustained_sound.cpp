#include "bench/analysis/sustained_sound.h"

#include <cstdlib>
#include <stdexcept>

#include "bench/analysis/decoded_song.h"
#include "bench/analysis/run_tool.h"
#include "tests/playback/audio_fixtures.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

// A gst-launch-1.0 source of a 440 Hz sine at 0.8 of full scale, as
// `audiotestsrc freq=440` makes it.
std::string SineSource(int seconds) {
  return "audiotestsrc wave=sine freq=440 samplesperbuffer=4410 num-buffers=" + std::to_string(10 * seconds) +
         " ! audio/x-raw,rate=44100";
}

// A gst-launch-1.0 source of the triad sox synthesises into dir.
std::string TriadSource(const fs::path& dir, const std::string& name, const std::string& synth, int seconds) {
  const fs::path wav = dir / (name + ".wav");
  RunTool("sox -n -r 44100 -b 16 '" + wav.string() + "' synth " + std::to_string(seconds) + " " + synth +
      " remix - norm -3");
  return "filesrc location='" + wav.string() + "' ! wavparse";
}

}  // namespace

std::vector<SustainedSound> MakeSustainedSounds(const fs::path& dir, int seconds) {
  const struct {
    std::string name, source;
  } sounds[] = {
      {"sine 440 Hz", SineSource(seconds)},
      {"sine triad", TriadSource(dir, "sine_triad", "sine 261.63 sine 329.63 sine 392", seconds)},
      {"sawtooth triad", TriadSource(dir, "saw_triad", "sawtooth 130.81 sawtooth 164.81 sawtooth 196", seconds)}};
  const struct {
    const char* extension;
    const char* encoder;  // gst-launch-1.0 elements from raw audio to the file
  } formats[] = {{"wav", "wavenc"},
                 {"ogg", "vorbisenc ! oggmux"},
                 {"mp3", "lamemp3enc"},
                 // avenc_wmav2 stalls on mono at 16 kHz: WMA gets stereo.
                 {"wma", "audio/x-raw,channels=2 ! avenc_wmav2 ! asfmux"}};
  std::vector<SustainedSound> made;
  int index = 0;
  for (const auto& sound : sounds) {
    for (const auto& format : formats) {
      const fs::path song = dir / ("sustained" + std::to_string(index++) + "." + format.extension);
      RunTool("gst-launch-1.0 -q " + sound.source + " ! audioconvert ! " + format.encoder + " ! filesink location='" +
          song.string() + "'");
      made.push_back({sound.name + ", " + format.extension, DecodeSong(song)});
    }
  }
  // The playback tests' songs: a 16 kHz stereo sine, whose WMA coding noise
  // made hfc fire where it is quiet on the 44.1 kHz one.
  using playback::fixtures::AudioFormat;
  for (const AudioFormat format : {AudioFormat::kMp3, AudioFormat::kWav, AudioFormat::kWma, AudioFormat::kAsf}) {
    made.push_back({"test tone, " + playback::fixtures::Extension(format),
                    DecodeSong(playback::fixtures::MakeToneFile(dir, format, 1000 * seconds))});
  }
  return made;
}

}  // namespace bench
