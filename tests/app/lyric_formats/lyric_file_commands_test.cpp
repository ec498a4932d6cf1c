// `tarvelo --convert IN OUT` and `tarvelo --check FILE`: the program itself,
// run with no display, its files, output, errors and exit status.
#include <sys/wait.h>

#include <QTemporaryDir>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace app {
namespace {

namespace fs = std::filesystem;

// Runs the built program through the shell and judges it by its exit status, its printed text and
// the files it leaves. A test writes its input into a temporary directory, passes quoted paths to
// Tarvelo, then reads the results back as raw bytes. Both streams go to fixed file names there,
// which the next run overwrites, so ProgramRun holds its own copies of the text.
struct ProgramRun {
  int status;
  std::string output;
  std::string errors;
};

// Keeps spaces and shell characters in a path literal; the path itself must hold no single quote.
std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

class LyricFileCommands : public ::testing::Test {
 protected:
  fs::path Path(const std::string& name) const { return fs::path(dir_.path().toStdString()) / name; }

  fs::path Write(const std::string& name, const std::string& bytes) const {
    // The unnamed stream closes at the end of this statement, so the bytes are on disk before a
    // caller passes the path on. Binary mode keeps \r\n as given.
    std::ofstream(Path(name), std::ios::binary) << bytes;
    return Path(name);
  }

  std::string Read(const std::string& name) const {
    std::ostringstream bytes;
    // A missing file reads as an empty string, just like an empty one, so a test that must tell
    // them apart asks fs::exists.
    bytes << std::ifstream(Path(name), std::ios::binary).rdbuf();
    return bytes.str();
  }

  // In Simplified Chinese, as the source texts are, whatever the machine's language.
  ProgramRun Tarvelo(const std::string& arguments) const {
    // The display variables are removed so that the run cannot lean on the desktop or Qt platform
    // of whoever starts the tests.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=zh_CN.UTF-8 " +
                                Quoted(TARVELO_PROGRAM) + " " + arguments + " >" + Quoted(Path("stdout")) +
                                " 2>" + Quoted(Path("stderr"));
    const int status = std::system(command.c_str());
    // std::system gives a wait status, not the exit code, hence the macros; -1 marks a command
    // that did not exit normally.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read("stdout"), Read("stderr")};
  }

  QTemporaryDir dir_;
};

TEST_F(LyricFileCommands, ConvertsByTheExtensionsAndBackToTheSameLrc) {
  // The empty header tags and \r\n endings matter: the file converted back is compared with this
  // text byte for byte.
  const std::string lrc =
      "[ti:歌]\r\n[ar:]\r\n[al:]\r\n[by:]\r\n[00:01.00]<00:01.00>Hel<00:01.50>lo<00:02.00>\r\n[00:01.00]你好\r\n";
  Write("a.lrc", lrc);
  const ProgramRun to_ttml = Tarvelo("--convert " + Quoted(Path("a.lrc")) + " " + Quoted(Path("a.ttml")));
  EXPECT_EQ(to_ttml.status, 0) << to_ttml.errors;
  EXPECT_EQ(to_ttml.errors, "");
  // A word ends where the next begins: Hel runs from 1.00 to the 1.50 tag of lo.
  EXPECT_NE(Read("a.ttml").find(R"(<span begin="00:01.000" end="00:01.500">Hel</span>)"), std::string::npos)
      << Read("a.ttml");
  // A name without a lyric extension is read by its content.
  fs::copy_file(Path("a.ttml"), Path("copy.xml"));
  const ProgramRun back = Tarvelo("--convert " + Quoted(Path("copy.xml")) + " " + Quoted(Path("back.lrc")));
  EXPECT_EQ(back.status, 0) << back.errors;
  EXPECT_EQ(Read("back.lrc"), lrc);
}

TEST_F(LyricFileCommands, ConversionFailuresSayWhyOnOneLineAndWriteNothing) {
  Write("a.lrc", "[00:01.00]a\n");
  Write("b.krc", std::string("krc1\x01\x02", 6));
  Write("c.ttml", "<tt>\n<body><p>\n");
  const struct {
    std::string arguments;
    std::string said;
  } cases[] = {
      {"--convert " + Quoted(Path("a.lrc")) + " " + Quoted(Path("out.doc")), "out.doc"},
      {"--convert " + Quoted(Path("b.krc")) + " " + Quoted(Path("out.lrc")), "KRC"},
      {"--convert " + Quoted(Path("c.ttml")) + " " + Quoted(Path("out.srt")), "第 3 行：不是格式正确的 XML"},
      {"--convert " + Quoted(Path("missing.lrc")) + " " + Quoted(Path("out.srt")), "missing.lrc"},
      {"--convert " + Quoted(Path("a.lrc")), "--convert"},
  };
  for (const auto& [arguments, said] : cases) {
    SCOPED_TRACE(arguments);
    const ProgramRun run = Tarvelo(arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find(said), std::string::npos) << run.errors;
    // Exactly one newline means the message is a single, finished line.
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
  }
  for (const char* name : {"out.doc", "out.lrc", "out.srt"}) EXPECT_FALSE(fs::exists(Path(name))) << name;
}

TEST_F(LyricFileCommands, CheckPrintsOneProblemALineAndExitsWithOneWhenThereAreAny) {
  Write("a.lrc", "[ti:x]\n[00:05.00]a\n[00:03.00]b\nuntimed\n[00:06.00]c\n");
  const ProgramRun problems = Tarvelo("--check " + Quoted(Path("a.lrc")));
  EXPECT_EQ(problems.status, 1);
  EXPECT_EQ(problems.output, "第 3 行：时间早于上一行 (00:03.00)\n第 4 行：有歌词却没有时间\n");

  Write("b.srt", "1\n00:00:01,000 --> 00:00:02,000\nfine\n");
  const ProgramRun fine = Tarvelo("--check " + Quoted(Path("b.srt")));
  EXPECT_EQ(fine.status, 0) << fine.errors;
  EXPECT_EQ(fine.output, "");

  Write("c.ttml", "<tt><body><p>");
  const ProgramRun unreadable = Tarvelo("--check " + Quoted(Path("c.ttml")));
  // Status 2 tells a file that cannot be read from one that was read and has problems, which gives
  // 1.
  EXPECT_EQ(unreadable.status, 2);
  EXPECT_NE(unreadable.errors.find("XML"), std::string::npos) << unreadable.errors;
}

}  // namespace
}  // namespace app
