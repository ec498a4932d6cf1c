// `tarvelo --embed` and `--extract`: run as the program itself, with no
// display, exit status and one line on standard error.
#include <sys/wait.h>

#include <QString>

#include <gtest/gtest.h>

#include "tags/song_tags.h"
#include "tests/tags/song_fixtures.h"
#include "tests/tags/song_test_folder.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using tags::fixtures::Quoted;

// status is the exit code, or -1 when the program did not exit by itself, as when a signal ended
// it.
struct ProgramRun {
  int status;
  std::string output;
  std::string errors;
};

class SongLyricsBatch : public tags::SongFolder {
 protected:
  // The program with no display at all, its standard output and error kept apart.
  ProgramRun Tarvelo(const std::string& arguments) {
    // Both streams go to files in the fixture's folder, so each can be read apart from the other.
    // The shell splits the arguments, so callers pass paths through Quoted. QT_QPA_PLATFORM is
    // unset as well, so a platform set for the test run cannot stand in for a display.
    const fs::path errors = dir_ / "stderr";
    const fs::path output = dir_ / "stdout";
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " +
                                Quoted(TARVELO_PROGRAM) + " " + arguments + " >" + Quoted(output) + " 2>" +
                                Quoted(errors);
    const int status = std::system(command.c_str());
    ProgramRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read(output), Read(errors)};
    fs::remove(output);
    fs::remove(errors);
    return run;
  }
};

// The song has a title but no artist: embedding keeps its title and takes 歌手 from [ar:]. The album
// stays empty, since neither side has one.
TEST_F(SongLyricsBatch, EmbedThenExtractGivesTheLyricsBackAndFillsOnlyEmptyFields) {
  const fs::path song = tags::fixtures::MakeSong(dir_, tags::fixtures::kSongKinds[7], 1.0, "song", "歌曲自己的标题");
  const fs::path lyrics = Write("歌词.lrc", "[ti:文件的标题]\r\n[ar:歌手]\r\n[00:01.00]第一行\r\n[00:02.50]第二行\r\n");

  const ProgramRun embed = Tarvelo("--embed " + Quoted(lyrics) + " " + Quoted(song));
  EXPECT_EQ(embed.status, 0) << embed.errors;
  EXPECT_EQ(embed.errors, "");
  const tags::SongTags read = tags::ReadSongTags(song);
  EXPECT_EQ(read.fields, (tags::SongFields{"歌曲自己的标题", "歌手", ""}));

  // The title here is the lyric file's, not the song's, so the embedded text keeps its own header.
  // [al:] and [by:] come out empty though the input had neither.
  const std::string lrc = "[ti:文件的标题]\r\n[ar:歌手]\r\n[al:]\r\n[by:]\r\n[00:01.00]第一行\r\n[00:02.50]第二行\r\n";
  const ProgramRun to_stdout = Tarvelo("--extract " + Quoted(song));
  EXPECT_EQ(to_stdout.status, 0) << to_stdout.errors;
  EXPECT_EQ(to_stdout.output, lrc);
  const ProgramRun to_file = Tarvelo("--extract " + Quoted(song) + " " + Quoted(dir_ / "out.lrc"));
  EXPECT_EQ(to_file.status, 0) << to_file.errors;
  EXPECT_EQ(Read(dir_ / "out.lrc"), lrc);
}

TEST_F(SongLyricsBatch, FailuresExitWithOneLineOnStandardError) {
  const fs::path song = tags::fixtures::MakeSong(dir_, tags::fixtures::kSongKinds[0], 1.0);
  const fs::path lyrics = Write("a.lrc", "[00:01.00]x\r\n");
  const struct {
    const char* name;
    std::string arguments;
  } cases[] = {
      {"no lyrics in the song", "--extract " + Quoted(song)},
      {"not a song", "--embed " + Quoted(lyrics) + " " + Quoted(lyrics)},
      {"a missing song", "--embed " + Quoted(lyrics) + " " + Quoted(dir_ / "gone.mp3")},
      {"a song without its lyric file", "--embed " + Quoted(song)},
  };
  // The song's bytes are compared after the whole loop, so a failing command that touched the file
  // would show up.
  const std::string before = Read(song);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = Tarvelo(c.arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, "");
    ASSERT_FALSE(run.errors.empty());
    // The first newline must also be the last character: a second line, or a line left without its
    // end, fails.
    EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << run.errors;
  }
  EXPECT_EQ(Read(song), before);
}

TEST_F(SongLyricsBatch, HelpListsBothCommands) {
  const ProgramRun help = Tarvelo("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.output.find("--embed"), std::string::npos);
  EXPECT_NE(help.output.find("--extract"), std::string::npos);
}

}  // namespace
}  // namespace app
