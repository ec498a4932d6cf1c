/*
 * Checks that ReadFileBytes refuses special files and files over the size limit. ErrorOf turns the
 * failure into a report, whose outer code tells what failed and whose innermost reason tells why.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "lyrics/file_io.h"
#include "tests/lyrics/scratch_folder.h"

namespace lyrics {
namespace {

namespace fs = std::filesystem;

using FileReading = ScratchFolder;

// Opening a FIFO for reading would wait for a writer; a device may never end.
TEST_F(FileReading, RefusesAtOnceWhatIsNotARegularFile) {
  ASSERT_EQ(::mkfifo((dir_ / "pipe.lrc").c_str(), 0600), 0);
  // A link is judged by what it leads to, so it must be refused with the same reason as the pipe.
  fs::create_symlink(dir_ / "pipe.lrc", dir_ / "link-to-pipe.lrc");
  const struct {
    fs::path path;
    Code reason;
  } cases[] = {
      {dir_ / "pipe.lrc", Code::kIsFifo},
      {dir_ / "link-to-pipe.lrc", Code::kIsFifo},
      {"/dev/zero", Code::kIsCharacterDevice},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const Report report = ErrorOf([&] { ReadFileBytes(c.path); }, c.path);
    EXPECT_EQ(report.code, Code::kCannotOpen);
    EXPECT_EQ(Innermost(report).code, c.reason);
  }
}

// Sparse files: the size is there without the disk space.
TEST_F(FileReading, RefusesFilesAboveTheLimitNamingTheSize) {
  const fs::path at_limit = Write("at_limit.lrc", "");
  const fs::path above = Write("above.lrc", "");
  // The two sizes sit on either side of the boundary: exactly the limit is read in full, one byte
  // more is refused.
  fs::resize_file(at_limit, kMaxLyricFileBytes);
  fs::resize_file(above, kMaxLyricFileBytes + 1);
  EXPECT_EQ(ReadFileBytes(at_limit).size(), kMaxLyricFileBytes);
  const Report report = ErrorOf([&] { ReadFileBytes(above); }, above);
  // Carries the size of the file first and the limit second, so a swap of the two fails the
  // comparison.
  const Report expected{.code = Code::kFileTooLarge,
                        .number = static_cast<std::int64_t>(kMaxLyricFileBytes + 1),
                        .second_number = static_cast<std::int64_t>(kMaxLyricFileBytes)};
  EXPECT_EQ(Innermost(report), expected);
}

}  // namespace
}  // namespace lyrics
