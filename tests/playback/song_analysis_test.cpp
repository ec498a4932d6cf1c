#include "playback/song_analysis.h"

#include <fcntl.h>
#include <gst/gst.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "lyrics/file_descriptor.h"
#include "playback/decode_pipeline.h"
#include "playback/gst_handles.h"
#include "playback/playback_error.h"
#include "tests/playback/song_failure.h"
#include "tests/playback/song_files.h"

namespace playback {
namespace {

using fixtures::AudioFormat;
namespace fs = std::filesystem;
using std::chrono::milliseconds;

// Generous: a loaded test machine, not a speed goal (see bench/).
constexpr auto kAnalysisCeiling = std::chrono::seconds(60);
constexpr auto kCancelCeiling = milliseconds(1000);
constexpr float kSoundLevel = 0.05F;  // peak-to-peak above this is the tone

void WaitUntilFinished(const SongAnalysis& analysis) {
  const auto deadline = std::chrono::steady_clock::now() + kAnalysisCeiling;
  while (!analysis.Finished()) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << analysis.Path();
    std::this_thread::sleep_for(milliseconds(5));
  }
}

void WaitUntilUnderway(const SongAnalysis& analysis) {
  const auto deadline = std::chrono::steady_clock::now() + kAnalysisCeiling;
  while (analysis.PeaksFrom(0).size() == 0) {
    ASSERT_FALSE(analysis.Finished()) << "finished before it could be cancelled";
    ASSERT_LT(std::chrono::steady_clock::now(), deadline);
    std::this_thread::sleep_for(milliseconds(1));
  }
}

bool Sounds(const analysis::PeakBuckets& peaks, std::size_t bucket) {
  return peaks.max[bucket] - peaks.min[bucket] > kSoundLevel;
}

struct Span {
  std::int64_t start_ms = -1;
  std::int64_t stop_ms = -1;
};

// Where the sound of a song starts and stops, to the bucket.
Span SoundingSpan(const analysis::PeakBuckets& peaks) {
  Span span;
  for (std::size_t i = 0; i < peaks.size(); ++i) {
    if (!Sounds(peaks, i)) continue;
    if (span.start_ms < 0) span.start_ms = static_cast<std::int64_t>(i) * analysis::PeakBuckets::kBucketMs;
    span.stop_ms = static_cast<std::int64_t>(i + 1) * analysis::PeakBuckets::kBucketMs;
  }
  return span;
}

// The delay a lossy codec puts before the sound, which the file does not
// record, so every decoder plays it (GStreamer's, and so Tarvelo's player,
// and ffmpeg's alike; the waveform then lines up with what the player plays).
// mp3: LAME's 576 samples of encoder delay plus the decoder's 529, at 48 kHz.
// WMA v2: one frame of 2048 samples at 48 kHz. AAC (libav's encoder, in MP4
// and in ADTS alike): 1024 samples of priming.
std::int64_t CodecDelayMs(AudioFormat format) {
  switch (format) {
    case AudioFormat::kMp3: return (576 + 529) / 48;
    case AudioFormat::kM4a:
    case AudioFormat::kAac: return 1024 / 48;
    case AudioFormat::kWma:
    case AudioFormat::kAsf: return 2048 / 48;
    default: return 0;
  }
}

class SongAnalysisFormatTest : public ::testing::TestWithParam<AudioFormat> {};

// The peaks place the burst where the decoded song has it, to 10 ms, in every
// format: no resampler delay, lost block or padding shifts them.
TEST_P(SongAnalysisFormatTest, PeaksShowTheBurstWithin10Ms) {
  const SongAnalysis analysis(fixtures::BurstFile(GetParam()).string());
  WaitUntilFinished(analysis);
  const analysis::AudioAnalysis result = analysis.Result();
  const Span span = SoundingSpan(result.peaks);
  EXPECT_NEAR(span.start_ms, fixtures::kBurstStartMs + CodecDelayMs(GetParam()), 10);
  EXPECT_NEAR(span.stop_ms, fixtures::kBurstStopMs + CodecDelayMs(GetParam()), 10);
  EXPECT_NEAR(result.length_ms, fixtures::kBurstLengthMs, 50);
  // The onset detector shares the decode and hears the burst begin; WMA's
  // pre-echo (the frame's transform smears the attack) sounds up to 30 ms
  // before the tone reaches full level.
  ASSERT_FALSE(result.onsets.empty());
  EXPECT_NEAR(result.onsets.front().ms, span.start_ms, CodecDelayMs(GetParam()) > 30 ? 30 : 10);
  // So does the spectrogram: a column every 8 ms of the song.
  EXPECT_NEAR(static_cast<double>(result.spectrogram.Columns()) * analysis::Spectrogram::kColumnMs,
              static_cast<double>(result.length_ms), 16);
  EXPECT_EQ(analysis.Progress(), 1.0);
}

// A steady tone has one onset, where it starts: the detector must not pick
// the ripple of a constant spectrum, or the decoder's coding noise, as onsets
// that a stamp in a held note would snap to.
TEST_P(SongAnalysisFormatTest, SteadyToneHasNoOnsetButItsStart) {
  if (GetParam() == AudioFormat::kMidi) GTEST_SKIP() << "the MIDI song is a run of piano notes";
  const SongAnalysis analysis(fixtures::SongFile(GetParam(), 8000).string());
  WaitUntilFinished(analysis);
  std::vector<std::int64_t> onsets;
  for (const analysis::Onset& onset : analysis.Result().onsets) onsets.push_back(onset.ms);
  EXPECT_LE(onsets.size(), 1U) << ::testing::PrintToString(onsets);
  if (!onsets.empty()) {
    EXPECT_LT(onsets.front(), 100);
  }
}

INSTANTIATE_TEST_SUITE_P(AllFormats, SongAnalysisFormatTest, ::testing::ValuesIn(fixtures::kAllFormats),
                         [](const ::testing::TestParamInfo<AudioFormat>& info) {
                           return fixtures::Extension(info.param);
                         });

// GStreamer's leaks tracer, when GST_TRACERS=leaks turned it on. LeakSanitizer
// cannot see a GstObject kept by a forgotten reference: GLib's global signal
// tables still point at it.
GstTracer* LeaksTracer() {
  GstTracer* found = nullptr;
  GList* tracers = gst_tracing_get_active_tracers();
  for (GList* tracer = tracers; tracer; tracer = tracer->next) {
    if (g_strcmp0(G_OBJECT_TYPE_NAME(tracer->data), "GstLeaksTracer") == 0) found = GST_TRACER(tracer->data);
  }
  g_list_free_full(tracers, gst_object_unref);  // the tracer lives on in GStreamer
  return found;
}

// The objects of one list of a leaks tracer checkpoint, by address.
std::map<std::string, std::string> CheckpointObjects(const GstStructure* checkpoint, const char* list) {
  const GValue* objects = gst_structure_get_value(checkpoint, list);
  std::map<std::string, std::string> by_address;
  for (guint i = 0; i < gst_value_list_get_size(objects); ++i) {
    const GstStructure* object = gst_value_get_structure(gst_value_list_get_value(objects, i));
    GCharPtr address(gst_value_serialize(gst_structure_get_value(object, "address")));
    by_address[address.get()] = gst_structure_get_string(object, "type-name");
  }
  return by_address;
}

// The type names of GStreamer objects made since tracking started and still
// alive.
std::string ObjectsMadeAndKept(GstTracer* leaks) {
  GstStructure* checkpoint = nullptr;
  g_signal_emit_by_name(leaks, "activity-get-checkpoint", &checkpoint);
  std::map<std::string, std::string> kept = CheckpointObjects(checkpoint, "objects-created-list");
  for (const auto& [address, type] : CheckpointObjects(checkpoint, "objects-removed-list")) kept.erase(address);
  gst_structure_free(checkpoint);
  std::string names;
  for (const auto& [address, type] : kept) names += type + " ";
  return names;
}

// Closing a song mid-analysis (another song loaded, window closed) must not
// wait for the decode to end, and must free the whole pipeline: mp3 and MIDI
// are the slowest to stop. Without the leaks tracer (GST_TRACERS=leaks, as
// ctest's song_analysis_asan_tests sets) only the timing is checked.
TEST(SongAnalysisTest, CancelsMidAnalysisAndFreesThePipeline) {
  for (const AudioFormat format : {AudioFormat::kMp3, AudioFormat::kMidi}) {
    SCOPED_TRACE(fixtures::Extension(format));
    const std::string song = fixtures::SongFile(format, 30'000).string();
    // Plugins and their caches load once per process; watch after that.
    WaitUntilFinished(SongAnalysis(fixtures::BurstFile(format).string()));
    GstTracer* leaks = LeaksTracer();
    if (leaks) g_signal_emit_by_name(leaks, "activity-start-tracking");
    auto analysis = std::make_unique<SongAnalysis>(song);
    WaitUntilUnderway(*analysis);
    const auto start = std::chrono::steady_clock::now();
    analysis.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, kCancelCeiling);
    if (!leaks) continue;
    EXPECT_EQ(ObjectsMadeAndKept(leaks), "");
    g_signal_emit_by_name(leaks, "activity-stop-tracking");
  }
}

// A song loaded straight after another shows its own peaks: the silence before
// the burst, not the first song's tone.
TEST(SongAnalysisTest, NextSongNeverShowsThePreviousPeaks) {
  auto analysis = std::make_unique<SongAnalysis>(fixtures::SongFile(AudioFormat::kWav, 20'000).string());
  WaitUntilUnderway(*analysis);
  analysis = std::make_unique<SongAnalysis>(fixtures::BurstFile(AudioFormat::kWav).string());
  const analysis::PeakBuckets early = analysis->PeaksFrom(0);
  for (std::size_t i = 0; i < early.size() && i * 5 < 1900; ++i) ASSERT_FALSE(Sounds(early, i)) << i;
  WaitUntilFinished(*analysis);
  EXPECT_EQ(SoundingSpan(analysis->Result().peaks).start_ms / 100, fixtures::kBurstStartMs / 100);
}

// A MIDI file at the slowest tempo decodes for centuries: the analysis stops
// at its ceiling and says so, with the peaks up to there, and hands them over
// a part at a time.
TEST(SongAnalysisTest, AnEndlessSongStopsAtTheCeiling) {
  const fs::path song = fixtures::ScratchDir() / "endless.mid";
  fixtures::WriteEndlessMidiFile(song);
  constexpr std::int64_t kCeilingMs = 30'000;
  const SongAnalysis analysis(song.string(), kCeilingMs);
  WaitUntilFinished(analysis);
  const analysis::AudioAnalysis result = analysis.Result();
  EXPECT_TRUE(result.cut_short);
  EXPECT_EQ(result.length_ms, kCeilingMs);
  ASSERT_EQ(result.peaks.size(), static_cast<std::size_t>(kCeilingMs / analysis::PeakBuckets::kBucketMs));
  EXPECT_EQ(analysis.Progress(), 1.0);
  const analysis::PeakBuckets tail = analysis.PeaksFrom(result.peaks.size() - 3);
  EXPECT_EQ(tail.max, std::vector<float>(result.peaks.max.end() - 3, result.peaks.max.end()));
  EXPECT_EQ(analysis.PeaksFrom(result.peaks.size() + 1).size(), 0U);
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

struct BadSong {
  const char* name;
  fs::path (*make)(const fs::path& dir);
  const char* file_name;
  fixtures::SongFailureReason reason;
};

const BadSong kBadSongs[] = {
    {"TextNamedMp3",
     [](const fs::path& dir) {
       WriteFile(dir / "notes.mp3", "[00:01.00]这不是歌曲\r\n");
       return dir / "notes.mp3";
     },
     "notes.mp3", {lyrics::Code::kGStreamerError, "Could not determine type of stream"}},
    {"TruncatedWav",
     [](const fs::path& dir) {
       WriteFile(dir / "cut.wav", std::string("RIFF\x24\x00\x00\x00WAVEfmt ", 16));
       return dir / "cut.wav";
     },
     "cut.wav", {lyrics::Code::kGStreamerError}},
    {"Fifo",
     [](const fs::path& dir) {
       mkfifo((dir / "pipe.mp3").c_str(), 0600);
       return dir / "pipe.mp3";
     },
     "pipe.mp3", {lyrics::Code::kIsFifo}},
    {"MissingFile", [](const fs::path& dir) { return dir / "gone.mp3"; }, "gone.mp3",
     {lyrics::Code::kSystemError, "", ENOENT}},
};

class BadSongAnalysisTest : public ::testing::TestWithParam<BadSong> {};

// The view words the report after "无法分析波形：": it names the file and says
// why, in GStreamer's words where GStreamer found the fault.
TEST_P(BadSongAnalysisTest, ResultThrowsTheReason) {
  const SongAnalysis analysis(GetParam().make(fixtures::ScratchDir()).string());
  WaitUntilFinished(analysis);
  try {
    (void)analysis.Result();
    FAIL() << "no error";
  } catch (const PlaybackError& error) {
    fixtures::ExpectSongFailure(error, GetParam().file_name, GetParam().reason);
  }
}

INSTANTIATE_TEST_SUITE_P(Songs, BadSongAnalysisTest, ::testing::ValuesIn(kBadSongs),
                         [](const ::testing::TestParamInfo<BadSong>& info) {
                           return std::string(info.param.name);
                         });

// Counts the samples it is given, and sums the mid's and side's energy.
class SampleCount : public analysis::SampleConsumer {
 public:
  void Consume(const analysis::SampleBlock& block) override {
    samples_ += static_cast<std::int64_t>(block.mid.size());
    ASSERT_EQ(block.side.size(), block.mid.size());
    for (std::size_t i = 0; i < block.mid.size(); ++i) {
      mid_energy += static_cast<double>(block.mid[i]) * block.mid[i];
      side_energy += static_cast<double>(block.side[i]) * block.side[i];
    }
  }
  void Finish() override {}
  std::int64_t Ms() const { return samples_ / analysis::kSamplesPerMs; }

  double mid_energy = 0;
  double side_energy = 0;

 private:
  std::int64_t samples_ = 0;
};

// The one decode hands on mid and side: a tone in the left channel alone is
// as loud in both; a centred (or mono) tone has no side.
TEST(DecodePipelineTest, DeliversMidAndSide) {
  const struct {
    const char* name;
    const char* sox_channels;
    double side_over_mid;
  } songs[] = {{"left only", "-c 2 {} synth 1 sine 440 remix 1 0", 1.0},
               {"centred", "-c 2 {} synth 1 sine 440", 0.0},
               {"mono", "-c 1 {} synth 1 sine 440", 0.0}};
  for (const auto& song : songs) {
    SCOPED_TRACE(song.name);
    const fs::path file = fixtures::ScratchDir() / (std::string("stereo_") + song.name[0] + ".wav");
    std::string command = std::string("sox -n -r 44100 ") + song.sox_channels;
    command.replace(command.find("{}"), 2, "'" + file.string() + "'");
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    SampleCount count;
    const std::atomic<bool> never{false};
    ASSERT_EQ(DecodePipeline(file.string()).Run(count, never, [](std::int64_t, std::int64_t) {}),
              DecodePipeline::End::kWhole);
    EXPECT_NEAR(count.Ms(), 1000, 20);
    ASSERT_GT(count.mid_energy, 0);
    EXPECT_NEAR(count.side_energy / count.mid_energy, song.side_over_mid, 0.01);
  }
}

// The decoder reads the song it opened: a FIFO put in its place before the
// decode starts can neither block it nor stand in for it.
TEST(DecodePipelineTest, ASongSwappedForAFifoStillDecodesTheSong) {
  const fs::path song = fixtures::ScratchDir() / "swapped.wav";
  fs::copy_file(fixtures::SongFile(AudioFormat::kWav, 1000), song, fs::copy_options::overwrite_existing);
  DecodePipeline pipeline(song.string());
  fs::remove(song);
  ASSERT_EQ(mkfifo(song.c_str(), 0600), 0);
  // A writer that comes and goes: whoever opens the FIFO to read reads an
  // empty stream instead of waiting for ever.
  std::atomic<bool> decoded{false};
  std::thread writer([&] {
    while (!decoded) {
      const lyrics::FileDescriptor fifo(::open(song.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
      std::this_thread::sleep_for(milliseconds(1));
    }
  });
  SampleCount count;
  const std::atomic<bool> cancelled{false};
  DecodePipeline::End end = DecodePipeline::End::kCancelled;
  EXPECT_NO_THROW(end = pipeline.Run(count, cancelled, [](std::int64_t, std::int64_t) {}));
  decoded = true;
  writer.join();
  EXPECT_EQ(end, DecodePipeline::End::kWhole);
  EXPECT_NEAR(count.Ms(), 1000, 50);
}

}  // namespace
}  // namespace playback
