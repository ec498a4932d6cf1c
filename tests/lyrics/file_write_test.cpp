#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include <gtest/gtest.h>

#include "lyrics/file_io.h"
#include "tests/lyrics/scratch_folder.h"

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
  const std::string message = ErrorOf([&] { WriteFileAtomically(dir_ / "a.lrc", "new"); }, dir_ / "a.lrc");
  EXPECT_NE(message.find("gone”不存在"), std::string::npos) << message;
  EXPECT_EQ(fs::read_symlink(dir_ / "a.lrc"), "gone/new.lrc");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

bool RunningAsRoot() { return ::geteuid() == 0; }

// Ids no account has: the unprivileged user the permission cases run as when
// the tests run as root.
constexpr uid_t kUserId = 54321;
constexpr gid_t kUserGroup = 54321;

uid_t UserId() { return RunningAsRoot() ? kUserId : ::geteuid(); }
gid_t UserGroup() { return RunningAsRoot() ? kUserGroup : ::getegid(); }

// "saved", or the message of the refusal. As root the save runs in a child
// process that has given up root for the unprivileged user.
std::string SaveAsUser(const fs::path& path, const std::string& bytes) {
  const auto save = [&]() -> std::string {
    try {
      WriteFileAtomically(path, bytes);
      return "saved";
    } catch (const Error& e) {
      return e.what();
    }
  };
  if (!RunningAsRoot()) return save();
  int result_pipe[2];
  if (::pipe(result_pipe) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(result_pipe[0]);
    const bool dropped =
        ::setgroups(0, nullptr) == 0 && ::setgid(kUserGroup) == 0 && ::setuid(kUserId) == 0;
    const std::string result = dropped ? save() : "could not become an unprivileged user";
    const bool sent = ::write(result_pipe[1], result.data(), result.size()) ==
                      static_cast<ssize_t>(result.size());
    ::_exit(sent ? 0 : 1);
  }
  ::close(result_pipe[1]);
  std::string result;
  char buffer[512];
  for (ssize_t count; (count = ::read(result_pipe[0], buffer, sizeof buffer)) > 0;) {
    result.append(buffer, static_cast<std::size_t>(count));
  }
  ::close(result_pipe[0]);
  ::waitpid(child, nullptr, 0);
  return result;
}

enum class Owner { kUser, kRoot };

// An unprivileged user saving over files in a folder of their own: a file
// they may not write stays as it was; one they may write keeps its owner,
// group and permissions, or is refused where the replacement could not keep them.
TEST_F(FileWriting, PermissionsOfTheReplacedFileAreRespected) {
  const struct {
    const char* name;
    Owner owner;
    Owner group;
    mode_t permissions;
    const char* outcome;  // "saved", or words of the refusal
  } cases[] = {
      {"own read-only file", Owner::kUser, Owner::kUser, 0444, "没有写入这个文件的权限"},
      {"root's file", Owner::kRoot, Owner::kRoot, 0644, "没有写入这个文件的权限"},
      {"root's file the user's group may write", Owner::kRoot, Owner::kUser, 0664, "所有者"},
      {"own file", Owner::kUser, Owner::kUser, 0640, "saved"},
  };
  if (RunningAsRoot()) {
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
    ASSERT_EQ(::chmod(path.c_str(), c.permissions), 0);

    const std::string outcome = SaveAsUser(path, "new");
    EXPECT_NE(outcome.find(c.outcome), std::string::npos) << outcome;
    EXPECT_EQ(Read(path), outcome == "saved" ? "new" : "old");
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, owner);
    EXPECT_EQ(status.st_gid, group);
    EXPECT_EQ(status.st_mode & 07777, c.permissions);
    fs::remove(path);
  }
}

TEST_F(FileWriting, RootReplacingAUsersFileKeepsItsOwner) {
  if (!RunningAsRoot()) GTEST_SKIP() << "only root can replace another user's file";
  const fs::path path = Write("song.lrc", "old");
  ASSERT_EQ(::chown(path.c_str(), kUserId, kUserGroup), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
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
