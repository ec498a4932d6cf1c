#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "playback/media_player.h"
#include "tests/playback/main_context_wait.h"
#include "tests/playback/song_failure.h"
#include "tests/playback/song_files.h"

namespace playback {
namespace {

using fixtures::AudioFormat;
namespace fs = std::filesystem;

constexpr char kTestSink[] = "fakesink sync=true";

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

struct BadSong {
  const char* name;
  fs::path (*make)(const fs::path& dir);
  fixtures::SongFailureReason reason;  // GStreamer's words or the system's error, as they must reach the user
};

const BadSong kBadSongs[] = {
    {"TextNamedMp3",
     [](const fs::path& dir) {
       WriteFile(dir / "lyrics.mp3", "[00:01.00]这不是歌曲\r\n");
       return dir / "lyrics.mp3";
     },
     {lyrics::Code::kGStreamerError, "Could not determine type of stream"}},
    {"MissingFile", [](const fs::path& dir) { return dir / "missing.mp3"; }, {lyrics::Code::kSystemError, "", ENOENT}},
    {"EmptyFile",
     [](const fs::path& dir) {
       WriteFile(dir / "empty.wav", "");
       return dir / "empty.wav";
     },
     {lyrics::Code::kGStreamerError, "no data"}},
    {"Directory",
     [](const fs::path& dir) {
       fs::create_directories(dir / "folder.mp3");
       return dir / "folder.mp3";
     },
     {lyrics::Code::kIsFolder}},
    // GStreamer would wait in the state change for a writer, past the open ceiling.
    {"Fifo",
     [](const fs::path& dir) {
       mkfifo((dir / "pipe.mp3").c_str(), 0600);
       return dir / "pipe.mp3";
     },
     {lyrics::Code::kIsFifo}},
};

class BadSongTest : public ::testing::TestWithParam<BadSong> {};

// Each bad file fails inside Open, naming the file and why; the song that was
// open is closed and the player opens the next good song as usual.
TEST_P(BadSongTest, FailsInOpenWithTheFileAndTheReason) {
  MediaPlayer player(kTestSink);
  const std::string good = fixtures::SongFile(AudioFormat::kWav, 2000).string();
  player.Open(good);
  const std::string bad = GetParam().make(fixtures::ScratchDir()).string();
  try {
    player.Open(bad);
    FAIL() << bad << " opened";
  } catch (const PlaybackError& error) {
    fixtures::ExpectSongFailure(error, bad, GetParam().reason);
  }
  EXPECT_FALSE(player.IsOpen());
  EXPECT_EQ(player.FileName(), "");
  EXPECT_EQ(player.PositionMs(), 0);

  player.Open(good);
  player.Play();
  EXPECT_TRUE(fixtures::IterateMainContextUntil([&] { return player.PositionMs() > 100; }));
}

INSTANTIATE_TEST_SUITE_P(Files, BadSongTest, ::testing::ValuesIn(kBadSongs),
                         [](const auto& info) { return std::string(info.param.name); });

std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A cut-off download and a file with a damaged stretch both play what they
// hold and end, without an error and without hanging.
TEST(DamagedMp3Test, PlaysWhatItHoldsAndEnds) {
  const std::string whole = FileBytes(fixtures::SongFile(AudioFormat::kMp3, 2000));
  std::string damaged = whole;
  damaged.replace(damaged.size() / 3, damaged.size() / 4, damaged.size() / 4, '\x5a');
  const fs::path truncated_path = fixtures::ScratchDir() / "truncated.mp3";
  const fs::path damaged_path = fixtures::ScratchDir() / "damaged.mp3";
  WriteFile(truncated_path, whole.substr(0, whole.size() / 2));
  WriteFile(damaged_path, damaged);

  for (const fs::path& path : {truncated_path, damaged_path}) {
    SCOPED_TRACE(path.filename().string());
    MediaPlayer player(kTestSink);
    bool ended = false;
    player.SetEndOfStreamHandler([&] { ended = true; });
    player.Open(path.string());
    player.Play();
    EXPECT_TRUE(fixtures::IterateMainContextUntil([&] { return ended; }));
    EXPECT_GT(player.LengthMs(), 0);
    EXPECT_LE(player.LengthMs(), 2100);
    EXPECT_NO_THROW(player.Play());
  }
}

// fluidsynth finds its SoundFont under XDG_DATA_DIRS, which GLib reads once per
// process; the check runs in a fresh process that sees no SoundFont.
TEST(MidiWithoutSoundFontTest, FailsInOpenNamingTheSoundFont) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const fs::path midi = fixtures::ScratchDir() / "no_soundfont.mid";
  fixtures::WriteMidiFile(midi, 1000);
  const fs::path empty_data_dir = fixtures::ScratchDir() / "no-share";
  fs::create_directories(empty_data_dir);
  EXPECT_EXIT(
      {
        setenv("XDG_DATA_DIRS", empty_data_dir.c_str(), 1);
        MediaPlayer player(kTestSink);
        try {
          player.Open(midi.string());
        } catch (const PlaybackError& error) {
          const lyrics::Report& report = error.report();
          std::fputs(report.path.c_str(), stderr);
          const bool named = report.reasons.size() == 1 && report.reasons[0].code == lyrics::Code::kMidiNeedsSoundFont;
          std::exit(named && !player.IsOpen() ? 0 : 1);
        }
        std::exit(2);
      },
      ::testing::ExitedWithCode(0), "no_soundfont.mid");
}

}  // namespace
}  // namespace playback
