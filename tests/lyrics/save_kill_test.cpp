// A save killed at any moment leaves the file complete, old or new, and
// nothing else in its folder.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "lyrics/lrc_file.h"
#include "tests/lyrics/scratch_folder.h"

namespace lyrics {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kKills = 40;

// About 14 MB of timed lines, each sheet with its own words.
SheetLines LargeSheet(const std::string& words) {
  // "old" and "new" have the same length, so the two files differ in content but not in size.
  return SheetLines(350'000, "[01:02.03]" + words + " 一行足够长的歌词");
}

// Builds the expected file in memory from the same empty first argument, sheet and encoding that
// Save uses, so whole files can be compared.
std::string SavedBytes(const SheetLines& sheet) {
  return EncodeText(LrcText({}, sheet, std::nullopt), TextEncoding::kUtf8);
}

void Save(const fs::path& path, const SheetLines& sheet) {
  SaveLrcFile(path, {}, sheet, TextEncoding::kUtf8, SaveVariant::kPlain);
}

using SaveKill = ScratchFolder;

TEST_F(SaveKill, KilledSavesLeaveAWholeFileAndNothingElse) {
  const fs::path path = dir_ / "song.lrc";
  const SheetLines old_sheet = LargeSheet("old");
  const SheetLines new_sheet = LargeSheet("new");
  const std::string old_bytes = SavedBytes(old_sheet);
  const std::string new_bytes = SavedBytes(new_sheet);

  const auto started = Clock::now();
  // This save puts the old file in place and also gives the time that scales the random delays.
  Save(path, old_sheet);
  const auto one_save = Clock::now() - started;

  std::mt19937 random(std::random_device{}());
  // Beyond one save's time too: the child has to start before it saves.
  std::uniform_int_distribution<std::int64_t> delay_us(
      0, 2 * std::chrono::duration_cast<std::chrono::microseconds>(one_save).count());
  int new_seen = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child saves without end, so it is still running whenever the signal comes and never
      // returns into the test framework.
      for (;;) Save(path, new_sheet);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
    ::kill(child, SIGKILL);
    // Waiting makes sure the child is gone before the folder is read; otherwise it could still be
    // changing the file.
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);

    const std::string bytes = Read(path);
    // Comparing inside EXPECT_TRUE keeps megabytes of text out of a failure message, which shows
    // just the size.
    EXPECT_TRUE(bytes == old_bytes || bytes == new_bytes) << bytes.size() << " bytes";
    new_seen += bytes == new_bytes;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir_)) {
      EXPECT_EQ(entry.path(), path);
    }
    // Puts the old content back, so that finding new bytes after the next kill means that round's
    // child put them there.
    Save(path, old_sheet);
  }
  std::printf("%d kills during saves of %zu bytes (one save: %lld ms); the new file was in place "
              "after %d of them\n",
              kKills, new_bytes.size(),
              static_cast<long long>(
                  std::chrono::duration_cast<std::chrono::milliseconds>(one_save).count()),
              new_seen);
}

}  // namespace
}  // namespace lyrics
