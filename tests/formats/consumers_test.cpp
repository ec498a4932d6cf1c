// Exports as other programs read them: ffmpeg for SRT and ASS (libass renders
// the karaoke), xmllint for TTML.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "formats/format_registry.h"
#include "formats/lrc_conversion.h"
#include "formats/time_text.h"

namespace formats {
namespace {

namespace fs = std::filesystem;

struct Output {
  int status;
  std::string text;  // stdout and stderr
};

Output RunCommand(const std::string& command) {
  struct Closer {
    void operator()(FILE* pipe) const { pclose(pipe); }
  };
  // popen captures only stdout, so stderr is merged in; the tests can then show a tool's
  // complaints or require that there are none.
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  // The status -1 fails the callers' check for 0, so a shell that never started is not taken for a
  // success.
  if (!pipe) return {-1, "popen failed"};
  std::string text;
  char buffer[4096];
  while (const std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
  // pclose waits for the command and returns its wait status, which is 0 only for a normal exit
  // with code 0.
  return {pclose(pipe), text};
}

class Consumers : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folder.
    dir_ = fs::temp_directory_path() / ("formats_consumers_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    // The second line repeats the first one's time and so becomes its translation: four sheet
    // lines make three timed lines.
    const lyrics::SheetLines lines = {
        "[00:01.00]<00:01.00>我<00:01.40>们 <00:01.90>走<00:02.50>", "[00:01.00]We go",
        "[00:03.00]<00:03.00>Hello <00:03.60>world<00:04.20>",
        "[00:05.00]<00:05.00>最<00:05.50>后<00:06.80>",
    };
    lyrics_ = FromLrc({{"Song", "Singer", "", ""}, lines});
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path Export(LyricFormat format) {
    fs::path path = dir_ / ("song" + std::string(ExtensionOf(format)));
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before a tool opens it.
    std::ofstream(path, std::ios::binary) << WriteLyricsText(lyrics_, format, {10'000, 8'000});
    return path;
  }

  // "start,duration" in seconds per subtitle packet, as ffprobe reads the file.
  static std::string Packets(const fs::path& path) {
    const Output probe = RunCommand("ffprobe -v error -of csv=p=0 -show_entries packet=pts_time,duration_time '" + path.string() + "'");
    EXPECT_EQ(probe.status, 0) << probe.text;
    return probe.text;
  }

  fs::path dir_;
  TimedLyrics lyrics_;
};

TEST_F(Consumers, FfmpegReadsTheSrtCuesAtTheirTimes) {
  // A cue lasts until its line's closing word time: 2.50 - 1.00 = 1.5 s, 4.20 - 3.00 = 1.2 s and
  // 6.80 - 5.00 = 1.8 s. The translation adds no cue here.
  EXPECT_EQ(Packets(Export(LyricFormat::kSrt)), "1.000000,1.500000\n3.000000,1.200000\n5.000000,1.800000\n");
}

TEST_F(Consumers, FfmpegReadsTheAssEventsAndLibassRendersTheKaraoke) {
  const fs::path ass = Export(LyricFormat::kAss);
  // The translation is an event of its own, at its line's times.
  EXPECT_EQ(Packets(ass), "1.000000,1.500000\n1.000000,1.500000\n3.000000,1.200000\n5.000000,1.800000\n");
  // The 7 s of black video outlast the last line, which ends at 6.8 s, so every event is rendered;
  // the null output discards the frames. At this log level a clean run prints nothing.
  const Output render = RunCommand("ffmpeg -nostdin -v error -f lavfi -i color=c=black:s=320x240:d=7 -vf \"subtitles='" +
                            ass.string() + "'\" -f null -");
  EXPECT_EQ(render.status, 0);
  EXPECT_EQ(render.text, "");
}

TEST_F(Consumers, XmllintAcceptsTheTtmlWhoseFirstSpanBeginsAtTheFirstWord) {
  const fs::path ttml = Export(LyricFormat::kTtml);
  const Output lint = RunCommand("xmllint --noout '" + ttml.string() + "'");
  EXPECT_EQ(lint.status, 0);
  EXPECT_EQ(lint.text, "");
  // local-name() is needed because a plain span in XPath does not match an element in a default
  // namespace.
  const Output begin =
      RunCommand("xmllint --xpath 'string((//*[local-name()=\"span\"])[1]/@begin)' '" + ttml.string() + "'");
  EXPECT_EQ(ReadTtmlTime(begin.text), lyrics_.lines.front().words.front().start_ms) << begin.text;
}

}  // namespace
}  // namespace formats
