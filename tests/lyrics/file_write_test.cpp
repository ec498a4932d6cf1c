/*
 * Checks WriteFileAtomically through symbolic links, into a missing folder and over files with
 * various owners and permissions. Besides the content, the tests look at what a save must leave
 * alone: links, owner, group and mode. The permission cases save through RunAsUser, because root
 * passes ordinary permission checks, and those that need root's files are skipped for other users.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include <gtest/gtest.h>

#include "lyrics/file_io.h"
#include "tests/lyrics/scratch_folder.h"
#include "tests/lyrics/unprivileged_user.h"

namespace lyrics {
namespace {

namespace fs = std::filesystem;

using FileWriting = ScratchFolder;

TEST_F(FileWriting, SavingThroughADanglingLinkCreatesItsTargetAndKeepsTheLink) {
  fs::create_directory(dir_ / "real");
  fs::create_symlink("real/new.lrc", dir_ / "a.lrc");
  fs::create_symlink("a.lrc", dir_ / "b.lrc");  // a link to that link
  WriteFileAtomically(dir_ / "b.lrc", "new");
  EXPECT_EQ(Read(dir_ / "real" / "new.lrc"), "new");
  EXPECT_EQ(fs::read_symlink(dir_ / "a.lrc"), "real/new.lrc");
  EXPECT_EQ(fs::read_symlink(dir_ / "b.lrc"), "a.lrc");
}

TEST_F(FileWriting, ALinkIntoAMissingFolderIsAnErrorAndStaysALink) {
  fs::create_symlink("gone/new.lrc", dir_ / "a.lrc");
  const Report report = ErrorOf([&] { WriteFileAtomically(dir_ / "a.lrc", "new"); }, dir_ / "a.lrc");
  // Reads from the outside in: the save failed, because the target's folder is missing, and that
  // folder matters because the given path is a link into it.
  const Report expected{
      .code = Code::kCannotSave,
      .path = (dir_ / "a.lrc").string(),
      .reasons = {{.code = Code::kFolderMissing,
                   .path = (dir_ / "gone").string(),
                   .system_error = ENOENT,
                   .reasons = {{.code = Code::kIsLinkTo, .path = "a.lrc", .name = (dir_ / "gone/new.lrc").string()}}}}};
  EXPECT_EQ(report, expected);
  EXPECT_EQ(fs::read_symlink(dir_ / "a.lrc"), "gone/new.lrc");
  // Only the link may remain; a temporary file left behind would raise the count to two.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

// "refused: <code>" for a refusal whose innermost reason has this code.
std::string Refused(Code reason) { return "refused: " + std::to_string(static_cast<int>(reason)); }

// "saved", or Refused(the reason).
std::string SaveAsUser(const fs::path& path, const std::string& bytes) {
  return RunAsUser([&]() -> std::string {
    // Catching inside the callback turns a refusal into text, so one comparison covers both
    // outcomes.
    try {
      WriteFileAtomically(path, bytes);
      return "saved";
    } catch (const Error& e) {
      return Refused(Innermost(e.report()).code);
    }
  });
}

// Stands for the group as well as the owner in the table below; the user's real ids are looked up
// at run time.
enum class Owner { kUser, kRoot };

// An unprivileged user saving over files in a folder of their own: a file
// they may not write stays as it was; one they may write keeps its owner,
// group and permissions, or is refused where the replacement could not keep them.
TEST_F(FileWriting, PermissionsOfTheReplacedFileAreRespected) {
  // Write access to the folder is enough to rename over a read-only file, so the file's own
  // permissions need a check. In the third case the user may write the file, but a replacement
  // made by them could not be given to root, hence the refusal.
  const struct {
    const char* name;
    Owner owner;
    Owner group;
    mode_t permissions;
    std::string outcome;  // "saved", or Refused(the reason)
  } cases[] = {
      {"own read-only file", Owner::kUser, Owner::kUser, 0444, Refused(Code::kNoWritePermission)},
      {"root's file", Owner::kRoot, Owner::kRoot, 0644, Refused(Code::kNoWritePermission)},
      {"root's file the user's group may write", Owner::kRoot, Owner::kUser, 0664, Refused(Code::kOwnerNotKept)},
      {"own file", Owner::kUser, Owner::kUser, 0640, "saved"},
  };
  if (RunningAsRoot()) {
    // The user needs to own the folder to create a replacement in it.
    ASSERT_EQ(::chown(dir_.c_str(), kUserId, kUserGroup), 0);
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (!RunningAsRoot() && (c.owner == Owner::kRoot || c.group == Owner::kRoot)) {
      std::printf("[ SKIPPED  ] \"%s\": only root can make another user's file\n", c.name);
      continue;
    }
    const fs::path path = Write("song.lrc", "old");
    const uid_t owner = c.owner == Owner::kUser ? UserId() : 0;
    const gid_t group = c.group == Owner::kUser ? UserGroup() : 0;
    if (RunningAsRoot()) {
      ASSERT_EQ(::chown(path.c_str(), owner, group), 0);
    }
    // Sets the mode exactly, whereas a mode given at creation would be narrowed by the umask.
    ASSERT_EQ(::chmod(path.c_str(), c.permissions), 0);

    const std::string outcome = SaveAsUser(path, "new");
    EXPECT_EQ(outcome, c.outcome);
    EXPECT_EQ(Read(path), outcome == "saved" ? "new" : "old");
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, owner);
    EXPECT_EQ(status.st_gid, group);
    EXPECT_EQ(status.st_mode & 07777, c.permissions);
    // The next case reuses the name, and a file with mode 0444 could not be opened for writing by
    // an ordinary owner, while removing it needs only access to the folder.
    fs::remove(path);
  }
}

TEST_F(FileWriting, RootReplacingAUsersFileKeepsItsOwner) {
  if (!RunningAsRoot()) GTEST_SKIP() << "only root can replace another user's file";
  const fs::path path = Write("song.lrc", "old");
  ASSERT_EQ(::chown(path.c_str(), kUserId, kUserGroup), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  // Root saves directly here, so the new file would belong to root unless owner and group are
  // carried over from the old one.
  WriteFileAtomically(path, "new");
  struct stat status {};
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, kUserId);
  EXPECT_EQ(status.st_gid, kUserGroup);
  EXPECT_EQ(status.st_mode & 07777, 0640U);
  EXPECT_EQ(Read(path), "new");
}

}  // namespace
}  // namespace lyrics
