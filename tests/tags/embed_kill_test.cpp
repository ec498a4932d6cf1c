// An embed killed at any moment leaves the song whole, old or new, and
// nothing else in its folder.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "lyrics/file_io.h"
#include "tags/song_tags.h"
#include "tests/tags/song_fixtures.h"
#include "tests/tags/song_test_folder.h"

namespace tags {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kKills = 40;
// Three minutes of CD audio: about 32 MB.
constexpr double kSongSeconds = 180;

// Shared by the timed embed and the killed ones, since a finished child must produce exactly
// new_bytes.
const LyricsToEmbed kLyrics{"[00:01.00]第一行\r\n[00:02.00]第二行\r\n", {"标题", "歌手", "专辑"}};

using EmbedKill = SongFolder;

TEST_F(EmbedKill, KilledEmbedsLeaveAWholeSongAndNothingElse) {
  // Kind 1 is WAV, so the size follows from the length: 180 s × 44,100 samples × 2 channels × 2
  // bytes = 31,752,000 bytes of audio.
  const fs::path song = fixtures::MakeSong(dir_, fixtures::kSongKinds[1], kSongSeconds);
  const std::string old_bytes = Read(song);

  // This uninterrupted embed gives both the other permitted outcome, new_bytes, and the time scale
  // for the kills.
  const auto started = Clock::now();
  EmbedLyrics(song, kLyrics, {});
  const auto one_embed = Clock::now() - started;
  const std::string new_bytes = Read(song);
  ASSERT_NE(new_bytes, old_bytes);

  std::mt19937 random(std::random_device{}());
  // Beyond one embed's time too: the child has to start before it writes.
  std::uniform_int_distribution<std::int64_t> delay_us(
      0, 2 * std::chrono::duration_cast<std::chrono::microseconds>(one_embed).count());
  int new_seen = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    // Every round starts from the old song; otherwise one finished embed would leave the new bytes
    // in place and hide what later kills do.
    lyrics::WriteFileAtomically(song, old_bytes);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child leaves through _exit, so it never returns into the test, runs the fixture's
      // teardown or flushes buffers copied from the parent.
      EmbedLyrics(song, kLyrics, {});
      ::_exit(0);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
    ::kill(child, SIGKILL);
    // SIGKILL takes effect asynchronously, so the song is read only once the child is reaped. A
    // child that finished early remains a zombie until here, which keeps its pid from being reused
    // before the kill.
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);

    const std::string bytes = Read(song);
    EXPECT_TRUE(bytes == old_bytes || bytes == new_bytes) << bytes.size() << " bytes";
    new_seen += bytes == new_bytes;
    EXPECT_EQ(Listing(), std::set<fs::path>{song.filename()});
  }
  // The count is printed and not checked, because it depends on timing.
  std::printf("%d kills during embeds into a %zu-byte song (one embed: %lld ms); the new song was "
              "in place after %d of them\n",
              kKills, old_bytes.size(),
              static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(one_embed).count()),
              new_seen);
}

}  // namespace
}  // namespace tags
