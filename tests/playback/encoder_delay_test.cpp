// A song made from a WAV must sound, stamp and analyse where the WAV does.
// GStreamer 1.22 decodes an MP3's encoder delay (LAME's 576 samples and the
// decoder's 529: 23 ms at 48 kHz) as if it were the song; the player and the
// analysis skip what the LAME tag declares. AAC in MP4 and Opus need nothing
// of Tarvelo: GStreamer trims them by the edit list and the pre-skip, and
// these tests hold it to that.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "analysis/sample_consumer.h"
#include "playback/decode_pipeline.h"
#include "playback/media_player.h"
#include "playback/song_analysis.h"
#include "tests/playback/audio_fixtures.h"
#include "tests/playback/main_context_wait.h"
#include "tests/playback/song_files.h"

namespace playback {
namespace {

namespace fs = std::filesystem;

constexpr int kBurstMs = 1000;
constexpr int kSongMs = 2500;
// The burst is a sine at half scale: it has begun where it first passes a
// quarter, 0.2 ms after it starts, past any codec's pre-echo.
constexpr float kLoud = 0.25F;

struct Encoding {
  const char* name;
  const char* extension;
  const char* options;
  bool states_length;  // the header gives the song's exact length
};

void PrintTo(const Encoding& encoding, std::ostream* out) { *out << encoding.name; }

const Encoding kEncodings[] = {
    {"Mp3Cbr", "mp3", "-c:a libmp3lame -b:a 128k", true},
    {"Mp3Vbr", "mp3", "-c:a libmp3lame -q:a 4", true},
    {"AacInM4a", "m4a", "-c:a aac -b:a 128k", false},
    {"Opus", "opus", "-c:a libopus -b:a 96k", false},
};

const fs::path& SourceWav() {
  static const fs::path path = [] {
    fs::path made = fixtures::ScratchDir() / "gap_source.wav";
    fixtures::WriteToneBurstsWav(made, {kBurstMs}, 500, kSongMs);
    return made;
  }();
  return path;
}

const fs::path& Encoded(const Encoding& encoding) {
  static std::map<std::string, fs::path> made;
  auto found = made.find(encoding.name);
  if (found == made.end()) {
    const fs::path path = fixtures::ScratchDir() / (std::string("gap_") + encoding.name + "." + encoding.extension);
    fixtures::EncodeWithFfmpeg(SourceWav(), path, encoding.options);
    found = made.emplace(encoding.name, path).first;
  }
  return found->second;
}

// The first loud sample of a stream, in ms, to a sample's precision.
double FirstLoudMs(std::span<const float> samples, int rate) {
  const auto loud = std::find_if(samples.begin(), samples.end(), [](float s) { return std::fabs(s) > kLoud; });
  return loud == samples.end() ? -1 : static_cast<double>(loud - samples.begin()) * 1000.0 / rate;
}

class Collected : public analysis::SampleConsumer {
 public:
  void Consume(const analysis::SampleBlock& block) override {
    samples_.insert(samples_.end(), block.mid.begin(), block.mid.end());
  }
  void Finish() override {}
  std::vector<float> samples_;
};

// Where the analysis's decode hears the burst begin, and its length, in ms.
std::pair<double, double> DecodedBurstAndLength(const fs::path& song) {
  Collected collected;
  const std::atomic<bool> never{false};
  DecodePipeline(song.string()).Run(collected, never, [](std::int64_t, std::int64_t) {});
  return {FirstLoudMs(collected.samples_, analysis::kSampleRate),
          static_cast<double>(collected.samples_.size()) / analysis::kSamplesPerMs};
}

class EncoderDelayTest : public ::testing::TestWithParam<Encoding> {};

// The waveform, the onsets that stamps snap to, and the song's length agree
// with the WAV's to a millisecond.
TEST_P(EncoderDelayTest, AnalysisMatchesTheWav) {
  const auto [wav_burst_ms, wav_length_ms] = DecodedBurstAndLength(SourceWav());
  const auto [burst_ms, length_ms] = DecodedBurstAndLength(Encoded(GetParam()));
  EXPECT_NEAR(burst_ms, wav_burst_ms, 1.0);
  if (GetParam().states_length) {
    EXPECT_NEAR(length_ms, wav_length_ms, 1.0);
  }

  const SongAnalysis wav(SourceWav().string());
  const SongAnalysis song(Encoded(GetParam()).string());
  ASSERT_TRUE(fixtures::IterateMainContextUntil([&] { return wav.Finished() && song.Finished(); }));
  const std::vector<analysis::Onset> wav_onsets = wav.Result().onsets;
  const std::vector<analysis::Onset> onsets = song.Result().onsets;
  ASSERT_FALSE(wav_onsets.empty());
  ASSERT_FALSE(onsets.empty());
  EXPECT_NEAR(onsets.front().ms, wav_onsets.front().ms, 1);
}

// What the player plays from a position is what the WAV has there: played
// into a file from a seek, the burst lies where the WAV has it. filesink
// starts its file again at each flushing seek, so the file holds exactly
// what was played from the last one.
TEST_P(EncoderDelayTest, PlayerPositionsMatchTheWav) {
  constexpr int kRate = 48000;
  const fs::path heard = fixtures::ScratchDir() / (std::string("heard_") + GetParam().name + ".raw");
  MediaPlayer player("audioconvert ! audioresample ! audio/x-raw,format=F32LE,channels=1,rate=" +
                     std::to_string(kRate) + " ! filesink sync=false location=" + heard.string());
  bool ended = false;
  player.SetEndOfStreamHandler([&] { ended = true; });
  player.Open(Encoded(GetParam()).string());
  if (GetParam().states_length) {
    EXPECT_NEAR(player.LengthMs(), kSongMs, 1);
  }
  for (const int from_ms : {0, 600}) {
    SCOPED_TRACE(from_ms);
    ended = false;
    player.SeekMs(from_ms);
    EXPECT_EQ(player.PositionMs(), from_ms);
    player.Play();
    ASSERT_TRUE(fixtures::IterateMainContextUntil([&] { return ended; }));
    std::ifstream in(heard, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::span samples(reinterpret_cast<const float*>(bytes.data()), bytes.size() / sizeof(float));
    EXPECT_NEAR(from_ms + FirstLoudMs(samples, kRate), kBurstMs + 0.2, 1.0);
    player.Pause();
  }
}

INSTANTIATE_TEST_SUITE_P(Encodings, EncoderDelayTest, ::testing::ValuesIn(kEncodings),
                         [](const ::testing::TestParamInfo<Encoding>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace playback
