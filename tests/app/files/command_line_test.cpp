// `tarvelo [OPTION…] [FILE…]`: files sorted by kind, lyrics first, whatever
// the order given; the options answer and exit.

#include <QDir>

#include <gtest/gtest.h>

#include "app/files/command_line.h"

namespace app {
namespace {

// Feeds argument lists to ParseCommandLine and checks the action it picks together with the data
// that goes with it. Plain file arguments give the open-window action, with lyrics ahead of the
// song and unrecognised names set apart. Help, version and bad options give text to print, while
// the batch commands give their own file list. The expectations concern the parsed result alone,
// so no window is opened and the named files need not exist.
struct Case {
  const char* name;
  QStringList arguments;  // after the program
  std::vector<FileToOpen> files;
  QStringList unknown;
  int songs_passed_over = 0;
};

const QString kFolder = QStringLiteral("/nowhere");

class CommandLineFiles : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLineFiles, OpenEachFileByItsKind) {
  // The parser expects the program name as the first entry, so it is put in front of the row's
  // arguments.
  const CommandLine parsed = ParseCommandLine(QStringList{"tarvelo"} + GetParam().arguments);
  EXPECT_EQ(parsed.action, CommandLine::Action::kOpenWindow);
  EXPECT_EQ(parsed.files.files, GetParam().files);
  EXPECT_EQ(parsed.files.unknown, GetParam().unknown);
  EXPECT_EQ(parsed.files.songs_passed_over, GetParam().songs_passed_over);
}

// In the mixed row, a.FLAC and c.wav are both songs: c.wav comes later and is kept, so
// songs_passed_over is 1, while b.TXT and d.lrc keep their given order ahead of it. "/nowhere/lrc"
// is unknown because its name has no extension, only the letters of one. After "--", "-x.lrc"
// counts as a file and not as an option.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CommandLineFiles,
    ::testing::Values(
        Case{"Nothing", {}, {}, {}},
        Case{"LyricsThenSong",
             {"/nowhere/晴天.lrc", "/nowhere/晴天.mp3"},
             {{"/nowhere/晴天.lrc", FileKind::kLyrics}, {"/nowhere/晴天.mp3", FileKind::kMusic}},
             {}},
        // The song loads last, as after Ctrl+O then Ctrl+M; letter case does
        // not matter. Of several songs only the last would stay open.
        Case{"SongFirstStillLoadsLast",
             {"/nowhere/a.FLAC", "/nowhere/b.TXT", "/nowhere/c.wav", "/nowhere/d.lrc"},
             {{"/nowhere/b.TXT", FileKind::kLyrics},
              {"/nowhere/d.lrc", FileKind::kLyrics},
              {"/nowhere/c.wav", FileKind::kMusic}},
             {},
             1},
        Case{"UnknownKindsAreNamed",
             {"/nowhere/notes.pdf", "/nowhere/lrc", "/nowhere/a.mid"},
             {{"/nowhere/a.mid", FileKind::kMusic}},
             {"/nowhere/notes.pdf", "/nowhere/lrc"}},
        // A missing file stays in: loading it gives the usual error box.
        Case{"MissingFileIsKept", {"/no/such/dir/a.lrc"}, {{"/no/such/dir/a.lrc", FileKind::kLyrics}}, {}},
        Case{"RelativeBecomesAbsolute",
             {"sub/a.lrc"},
             {{QDir::current().absoluteFilePath("sub/a.lrc"), FileKind::kLyrics}},
             {}},
        Case{"DashesAfterDoubleDash",
             {"--", "-x.lrc"},
             {{QDir::current().absoluteFilePath("-x.lrc"), FileKind::kLyrics}},
             {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLineOptions, HelpAndVersionPrintAndExit) {
  const CommandLine help = ParseCommandLine({"tarvelo", "--help"});
  EXPECT_EQ(help.action, CommandLine::Action::kPrintAndExit);
  EXPECT_TRUE(help.output.contains("FILE")) << help.output.toStdString();
  EXPECT_TRUE(help.output.contains("--version")) << help.output.toStdString();

  // A file given before the option does not turn this into opening a window: --version still
  // decides the action.
  const CommandLine version = ParseCommandLine({"tarvelo", "a.lrc", "--version"});
  EXPECT_EQ(version.action, CommandLine::Action::kPrintAndExit);
  // Adjacent string literals are joined here, so TARVELO_VERSION has to be defined as a quoted
  // string for this to compile.
  EXPECT_EQ(version.output, QStringLiteral("tarvelo " TARVELO_VERSION "\n"));

  // One unknown option fails the whole command line, even though a usable lyric file follows it.
  const CommandLine wrong = ParseCommandLine({"tarvelo", "--bogus", "a.lrc"});
  EXPECT_EQ(wrong.action, CommandLine::Action::kFailAndExit);
  EXPECT_TRUE(wrong.output.contains("bogus")) << wrong.output.toStdString();
}

TEST(CommandLineOptions, BatchCommandsTakeTheirFilesOneCommandAtATime) {
  using Action = CommandLine::Action;
  // Convert and embed need exactly two files, check and extract exactly one. A wrong count fails
  // and leaves batch_files empty, so no partial list is handed on. In the last row the two files
  // would suit --convert by itself; it is the second command that makes it fail.
  const struct {
    QStringList arguments;  // after the program
    Action action;
    QStringList files;
  } cases[] = {
      {{"--convert", "in.lrc", "out.ttml"}, Action::kConvertLyrics, {"in.lrc", "out.ttml"}},
      {{"--check", "a.srt"}, Action::kCheckLyrics, {"a.srt"}},
      {{"--extract", "song.mp3"}, Action::kExtractLyrics, {"song.mp3"}},
      {{"--embed", "a.lrc", "song.mp3"}, Action::kEmbedLyrics, {"a.lrc", "song.mp3"}},
      {{"--convert", "in.lrc"}, Action::kFailAndExit, {}},
      {{"--check", "a.lrc", "b.lrc"}, Action::kFailAndExit, {}},
      {{"--check", "--convert", "a.lrc", "b.srt"}, Action::kFailAndExit, {}},
  };
  for (const auto& [arguments, action, files] : cases) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const CommandLine parsed = ParseCommandLine(QStringList{"tarvelo"} + arguments);
    EXPECT_EQ(parsed.action, action);
    EXPECT_EQ(parsed.batch_files, files);
  }
  // The message has to name a clashing option, so that the user can see which command to drop.
  EXPECT_TRUE(ParseCommandLine({"tarvelo", "--check", "--convert", "a", "b"}).output.contains("--check"));
}

}  // namespace
}  // namespace app
