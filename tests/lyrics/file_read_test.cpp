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
  fs::create_symlink(dir_ / "pipe.lrc", dir_ / "link-to-pipe.lrc");
  const struct {
    fs::path path;
    const char* reason;
  } cases[] = {
      {dir_ / "pipe.lrc", "FIFO"},
      {dir_ / "link-to-pipe.lrc", "FIFO"},
      {"/dev/zero", "字符设备"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_NE(ErrorOf([&] { ReadFileBytes(c.path); }, c.path).find(c.reason), std::string::npos);
  }
}

// Sparse files: the size is there without the disk space.
TEST_F(FileReading, RefusesFilesAboveTheLimitNamingTheSize) {
  const fs::path at_limit = Write("at_limit.lrc", "");
  const fs::path above = Write("above.lrc", "");
  fs::resize_file(at_limit, kMaxLyricFileBytes);
  fs::resize_file(above, kMaxLyricFileBytes + 1);
  EXPECT_EQ(ReadFileBytes(at_limit).size(), kMaxLyricFileBytes);
  const std::string message = ErrorOf([&] { ReadFileBytes(above); }, above);
  EXPECT_NE(message.find(std::to_string(kMaxLyricFileBytes + 1) + " 字节"), std::string::npos)
      << message;
  EXPECT_NE(message.find("64 MiB"), std::string::npos) << message;
}

}  // namespace
}  // namespace lyrics
