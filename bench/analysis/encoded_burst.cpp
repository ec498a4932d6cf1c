/*
 * Makes a tone burst in each of four formats, decodes it and notes when the tone becomes loud, as
 * a reference time for detected onsets.
 */
#include "bench/analysis/encoded_burst.h"

#include <algorithm>
#include <cmath>

#include "analysis/sample_consumer.h"
#include "bench/analysis/decoded_song.h"
#include "tests/playback/audio_fixtures.h"

namespace bench {

std::vector<EncodedBurst> MakeEncodedBursts(const std::filesystem::path& dir) {
  using playback::fixtures::AudioFormat;
  std::vector<EncodedBurst> made;
  for (const AudioFormat format : {AudioFormat::kMp3, AudioFormat::kWav, AudioFormat::kWma, AudioFormat::kAsf}) {
    EncodedBurst burst{playback::fixtures::Extension(format),
                       DecodeSong(playback::fixtures::MakeToneBurstFile(dir, format))};
    // The burst is a sine at half scale.
    const auto sounding = std::find_if(burst.samples.mid.begin(), burst.samples.mid.end(),
                                       [](float sample) { return std::fabs(sample) > 0.25F; });
    // Index of the first sample beyond 0.25 of either sign, turned into ms. If none is that loud,
    // the search stops at end() and this becomes the length of the whole mid channel.
    burst.sounding_ms = (sounding - burst.samples.mid.begin()) / analysis::kSamplesPerMs;
    made.push_back(std::move(burst));
  }
  return made;
}

}  // namespace bench
