// Songs that must not be written, and the song left byte for byte as it was.
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include <gtest/gtest.h>

#include "tags/song_error.h"
#include "tags/song_tags.h"
#include "tests/lyrics/unprivileged_user.h"
#include "tests/tags/song_fixtures.h"
#include "tests/tags/song_test_folder.h"

namespace tags {
namespace {

namespace fs = std::filesystem;

const LyricsToEmbed kLyrics{"[00:01.00]歌词\r\n", {"标题", "", ""}};

// Gives the error's text, or "no error", which none of the expected codes begins with. Exceptions
// other than SongError pass through and fail the test.
std::string CodeOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const SongError& e) {
    return e.what();
  }
  return "no error";
}

// Returns the first kind with the extension, so "m4a" means the AAC song and not the ALAC one. An
// extension missing from the table throws rather than handing back some other kind.
const fixtures::SongKind& Kind(const std::string& extension) {
  for (const auto& kind : fixtures::kSongKinds) {
    if (extension == kind.extension) return kind;
  }
  throw std::invalid_argument(extension);
}

using SongErrors = SongFolder;

// Each file is made inside the loop, just before its check, and removed after it. That lets the
// rows reuse names such as song.mp3, and the listing holds just the file under test.
TEST_F(SongErrors, DamagedOrForeignFilesAreRefusedAndLeftAsTheyWere) {
  const struct {
    const char* name;
    std::function<fs::path()> make;
    const char* code;  // the start of SongError::what()
  } cases[] = {
      {"not a song's extension", [this] { return Write("lyrics.txt", "[00:01.00]x"); },
       "unsupported format"},
      {"noise named .mp3", [this] { return Write("noise.mp3", std::string(3000, '\x55')); },
       "not audio"},
      {"text named .flac", [this] { return Write("text.flac", "just some text\n"); },
       "not audio"},
      {"text named .aac", [this] { return Write("text.aac", "just some text\n"); },
       "not audio"},
      {"mp3 cut in half",
       [this] { return Cut(fixtures::MakeSong(dir_, Kind("mp3"), 2.0), 0.5); }, "truncated"},
      {"wav cut in half",
       [this] { return Cut(fixtures::MakeSong(dir_, Kind("wav"), 2.0), 0.5); }, "truncated"},
      {"ogg cut in half",
       [this] { return Cut(fixtures::MakeSong(dir_, Kind("ogg"), 2.0), 0.5); }, "truncated"},
      {"m4a cut in half",
       [this] { return Cut(fixtures::MakeSong(dir_, Kind("m4a"), 2.0), 0.5); }, "not audio"},
      {"FIFO named .mp3",
       [this] {
         // Opening a FIFO for reading normally blocks until a writer appears, so this row would
         // hang the test if the song were opened like a regular file.
         fs::path fifo = dir_ / "pipe.mp3";
         EXPECT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
         return fifo;
       },
       "file refused"},
      {"missing song", [this] { return dir_ / "gone.mp3"; }, "file refused"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path song = c.make();
    // Only regular files are read for comparison: reading the FIFO would block, and the missing
    // song has no bytes. For those two rows the listing is what shows that nothing changed.
    const bool regular = fs::is_regular_file(song);
    const std::string before = regular ? Read(song) : "";
    const std::set<fs::path> listing = Listing();
    // rfind with position 0 is a prefix test: it gives 0 when the message starts with the code and
    // npos otherwise, so details after the code don't matter. On a failure the embed runs a second
    // time to show its message.
    EXPECT_EQ(CodeOf([&] { EmbedLyrics(song, kLyrics, {}); }).rfind(c.code, 0), 0U)
        << CodeOf([&] { EmbedLyrics(song, kLyrics, {}); });
    EXPECT_EQ(CodeOf([&] { ReadSongTags(song); }).rfind(c.code, 0), 0U);
    if (regular) {
      EXPECT_EQ(Read(song), before);
    }
    // Catches a temporary file left behind, and for the missing song, one created under its name.
    EXPECT_EQ(Listing(), listing);
    fs::remove(song);
  }
}

// As an unprivileged user: a song they may not write, and one whose owner the
// new file could not keep.
TEST_F(SongErrors, ASongTheUserMayNotReplaceIsRefusedAndLeftAsItWas) {
  if (!lyrics::RunningAsRoot()) GTEST_SKIP() << "only root can make another user's file";
  // The user owns the folder and may create files in it, so a refusal has to come from the song's
  // own owner or mode.
  ASSERT_EQ(::chown(dir_.c_str(), lyrics::kUserId, lyrics::kUserGroup), 0);
  // In the first row the mode alone forbids writing, although POSIX lets a folder's owner rename
  // another file over it. In the second the group may write, but a file the user creates belongs
  // to the user, who cannot give it to root.
  const struct {
    const char* name;
    uid_t owner;
    gid_t group;
    mode_t permissions;
    const char* code;
  } cases[] = {
      {"own read-only song", lyrics::kUserId, lyrics::kUserGroup, 0444, "file refused"},
      {"root's song the user's group may write", 0, lyrics::kUserGroup, 0664, "foreign owner"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path song = fixtures::MakeSong(dir_, Kind("mp3"), 1.0);
    ASSERT_EQ(::chown(song.c_str(), c.owner, c.group), 0);
    ASSERT_EQ(::chmod(song.c_str(), c.permissions), 0);
    const std::string before = Read(song);
    // Only the embed runs as the user. The chown calls and the checks around it need root or rely
    // on it.
    const std::string code = lyrics::RunAsUser([&] { return CodeOf([&] { EmbedLyrics(song, kLyrics, {}); }); });
    EXPECT_EQ(code.rfind(c.code, 0), 0U) << code;
    EXPECT_EQ(Read(song), before);
    struct stat status {};
    ASSERT_EQ(::stat(song.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, c.owner);
    // The mask drops the file type bits of st_mode and keeps the permission, set-id and sticky
    // bits.
    EXPECT_EQ(status.st_mode & 07777, c.permissions);
    EXPECT_EQ(Listing(), std::set<fs::path>{song.filename()});
    fs::remove(song);
  }
}

// A file newly created by root would belong to root, so the user's ownership shows that it was
// carried over. Mode 0640 also differs from the 0644 that a common umask of 022 would give.
TEST_F(SongErrors, ReplacingAnotherUsersSongKeepsItsOwnerAndMode) {
  if (!lyrics::RunningAsRoot()) GTEST_SKIP() << "only root can replace another user's file";
  const fs::path song = fixtures::MakeSong(dir_, Kind("flac"), 1.0);
  ASSERT_EQ(::chown(song.c_str(), lyrics::kUserId, lyrics::kUserGroup), 0);
  ASSERT_EQ(::chmod(song.c_str(), 0640), 0);
  EmbedLyrics(song, kLyrics, {});
  struct stat status {};
  ASSERT_EQ(::stat(song.c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, lyrics::kUserId);
  EXPECT_EQ(status.st_gid, lyrics::kUserGroup);
  EXPECT_EQ(status.st_mode & 07777, 0640U);
}

}  // namespace
}  // namespace tags
