/*
 * Saves and loads real files in a scratch folder and checks the bytes, permissions, links and
 * errors that result. Most tests write a file, run a load or save on it, and read the raw bytes
 * back, so encoding, header and line break handling are checked together. The failure tests also
 * check that the old file is untouched, and read the error as a report whose innermost reason
 * names the cause.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>

#include <gtest/gtest.h>

#include "lyrics/error.h"
#include "lyrics/file_error.h"
#include "lyrics/lrc_file.h"
#include "tests/lyrics/scratch_folder.h"

namespace lyrics {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class LrcFiles : public ScratchFolder {
 protected:
  // A field the file does not name becomes an empty one, so saving writes its header line with no
  // value.
  static LrcHeader HeaderOf(const LoadedLyrics& loaded) {
    return {loaded.title.value_or(""), loaded.artist.value_or(""), loaded.album.value_or(""),
            loaded.editor.value_or("")};
  }
  // Loads the file and saves it back in place, as the window would.
  static void LoadAndSave(const fs::path& path, SaveVariant variant = SaveVariant::kPlain) {
    const LoadedLyrics loaded = LoadLyricsFile(path);
    // Passing on the loaded encoding is what lets a GBK or UTF-16 file come back in its own bytes.
    SaveLrcFile(path, HeaderOf(loaded), loaded.lines, loaded.encoding, variant);
  }
};

TEST_F(LrcFiles, LoadThenSaveIsByteExactWithCrLfBreaks) {
  const std::string header = "[ti:T]\r\n[ar:A]\r\n[al:B]\r\n[by:E]\r\n";
  // In the GBK row the byte 0x5D is the second half of a character but also the ASCII code of a
  // closing bracket, so looking for brackets in undecoded bytes would split it. The UTF-16 row
  // needs the s suffix because its text is full of NUL bytes.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"UTF-8", header + "[offset:+100]\r\n[00:01.00]\xE6\xAD\x8C\xE8\xAF\x8D\r\n\r\n"},
      {"UTF-8 with BOM", "\xEF\xBB\xBF" + header + "[00:01.00]\xE6\xAD\x8C\r\n"},
      {"GBK, trail byte 0x5D", header + "[00:01.00]\x9B\x5D\xD3\xD0]x\r\n\xB8\xE8\r\n"},
      {"UTF-16LE", "\xFF\xFE[\0t\0i\0:\0]\0\r\0\n\0[\0a\0r\0:\0]\0\r\0\n\0"
                   "[\0a\0l\0:\0]\0\r\0\n\0[\0b\0y\0:\0]\0\r\0\n\0\x4C\x6B\r\0\n\0"s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path path = Write("song.lrc", c.bytes);
    LoadAndSave(path);
    LoadAndSave(path);  // a second round must not grow the header
    EXPECT_EQ(Read(path), c.bytes);
  }
}

TEST_F(LrcFiles, LfAndCrBreaksComeBackAsCrLf) {
  const fs::path lf = Write("lf.lrc", "[ti:T]\n[ar:A]\n[al:B]\n[by:E]\nx]y\n\n");
  const fs::path cr = Write("cr.lrc", "[ti:T]\r[ar:A]\r[al:B]\r[by:E]\rx]y\r\r");
  LoadAndSave(lf);
  LoadAndSave(cr);
  const std::string expected = "[ti:T]\r\n[ar:A]\r\n[al:B]\r\n[by:E]\r\nx]y\r\n\r\n";
  EXPECT_EQ(Read(lf), expected);
  EXPECT_EQ(Read(cr), expected);
}

TEST_F(LrcFiles, ClosePromptNamesTheEncodingWrittenAndItDoesNotStack) {
  const fs::path path = Write("gbk.lrc", "[ti:]\r\n[ar:]\r\n[al:]\r\n[by:]\r\n\xB8\xE8\r\n");
  LoadAndSave(path, SaveVariant::kClosePrompt);
  // The second round loads a file that already has the encoding line. Loading must take it off the
  // sheet, or this save would write it twice.
  LoadAndSave(path, SaveVariant::kClosePrompt);
  EXPECT_EQ(Read(path), "[ti:]\r\n[ar:]\r\n[al:]\r\n[by:]\r\n[encoding:gbk]\r\n\xB8\xE8\r\n");
}

TEST_F(LrcFiles, ReplacedFileKeepsItsPermissions) {
  const fs::path path = Write("song.lrc", "old");
  // A mode set by hand, so that a save that put a new file in place with default permissions would
  // show.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  SaveLrcFile(path, {}, {"new"}, TextEncoding::kUtf8, SaveVariant::kPlain);
  EXPECT_EQ(fs::status(path).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(LrcFiles, SavingThroughALinkWritesItsTargetAndKeepsTheLink) {
  const fs::path target = Write("real.lrc", "old");
  const fs::path link = dir_ / "link.lrc";
  fs::create_symlink(target, link);
  SaveLrcFile(link, {}, {"new"}, TextEncoding::kUtf8, SaveVariant::kPlain);
  EXPECT_TRUE(fs::is_symlink(link));
  // Reading the target and not the link shows that the new content went through; replacing the
  // link itself would leave "old" here.
  EXPECT_EQ(Read(target), "[ti:]\r\n[ar:]\r\n[al:]\r\n[by:]\r\nnew\r\n");
}

// 80 Chinese characters of artist and title fill the 255 bytes a name may have.
TEST_F(LrcFiles, SavesUnderTheLongestNameAllowed) {
  // Each character takes 3 bytes and ".lrc" 4, so the loop stops at 249 bytes, 253 with the
  // extension. A temporary file named by adding more than two bytes to this name would not fit.
  std::string name;
  while (name.size() + 3 + 4 <= 255) name += "歌";
  const fs::path path = dir_ / (name + ".lrc");
  SaveLrcFile(path, {}, {"words"}, TextEncoding::kUtf8, SaveVariant::kPlain);
  EXPECT_EQ(Read(path), "[ti:]\r\n[ar:]\r\n[al:]\r\n[by:]\r\nwords\r\n");
}

TEST_F(LrcFiles, FailedWriteLeavesTheOldFileAndNoTemporary) {
  const fs::path path = Write("song.lrc", "old content");
  // A file size limit makes the write fail half way, as a full disk would.
  rlimit old_limit;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  // Copying the old limits keeps the hard limit as it was, so the soft one can be raised again
  // afterwards.
  rlimit small = old_limit;
  small.rlim_cur = 4096;
  // SIGXFSZ ends the process by default; ignored, it lets the write past the limit fail with
  // EFBIG.
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  // Each line takes 28 bytes and a CR LF, so the text is over 300'000 bytes, far past the 4096
  // allowed.
  const SheetLines many(10'000, "[00:01.00]a line long enough");
  const Report report =
      ErrorOf([&] { SaveLrcFile(path, {}, many, TextEncoding::kUtf8, SaveVariant::kPlain); }, path);
  // The limit and the signal handler hold for the whole process, so both are put back before the
  // checks and later tests run.
  setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);

  EXPECT_EQ(Innermost(report), SystemErrorReport(EFBIG));
  EXPECT_EQ(Read(path), "old content");
  // One entry is song.lrc itself; a second would be a temporary left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(LrcFiles, CharacterTheFileEncodingCannotHoldWritesNothing) {
  const fs::path path = Write("gbk.lrc", "\xB8\xE8\r\n");
  const LoadedLyrics loaded = LoadLyricsFile(path);
  const Report report = ErrorOf(
      [&] {
        // These three UTF-8 bytes are the private use character U+E78D, the number the report has
        // to carry.
        SaveLrcFile(path, {}, {"\xEE\x9E\x8D"}, loaded.encoding, SaveVariant::kPlain);
      },
      path);
  EXPECT_EQ(report.code, Code::kCannotSave);
  EXPECT_EQ(Innermost(report).code, Code::kCannotEncodeCharacter);
  EXPECT_EQ(Innermost(report).number, 0xE78D);
  EXPECT_EQ(Read(path), "\xB8\xE8\r\n");
}

TEST_F(LrcFiles, ErrorsNameTheFileAndTheReason) {
  const fs::path missing = dir_ / "missing.lrc";
  const fs::path unwritable = dir_ / "no_dir" / "a.lrc";
  // The literal is split because E is a hex digit and would otherwise be read as part of the
  // escape.
  const fs::path binary = Write("binary.lrc", "\x7F" "ELF\0\0\0"s);
  const struct {
    const char* name;
    std::function<void()> action;
    fs::path path;
    Code code;
    Code reason;
  } cases[] = {
      {"load of a missing file", [&] { LoadLyricsFile(missing); }, missing, Code::kCannotOpen, Code::kSystemError},
      {"save into a missing folder",
       [&] { SaveLrcFile(unwritable, {}, {""}, TextEncoding::kUtf8, SaveVariant::kPlain); }, unwritable,
       Code::kCannotSave, Code::kFolderMissing},
      {"load of a binary file", [&] { LoadLyricsFile(binary); }, binary, Code::kCannotLoad, Code::kNulByte},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Report report = ErrorOf(c.action, c.path);
    EXPECT_EQ(report.code, c.code);
    // Stops here on a wrong count, as the checks below index the first reason.
    ASSERT_EQ(report.reasons.size(), 1U);
    EXPECT_EQ(report.reasons[0].code, c.reason);
    // A NUL byte is found in the content, with no failed system call behind it; the other two
    // cases carry ENOENT.
    if (c.reason != Code::kNulByte) {
      EXPECT_EQ(report.reasons[0].system_error, ENOENT);
    }
  }
}

}  // namespace
}  // namespace lyrics
