#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace lyrics {

inline bool RunningAsRoot() { return ::geteuid() == 0; }

// Ids no account has: the unprivileged user the permission cases run as when
// the tests run as root.
inline constexpr uid_t kUserId = 54321;
inline constexpr gid_t kUserGroup = 54321;

inline uid_t UserId() { return RunningAsRoot() ? kUserId : ::geteuid(); }
inline gid_t UserGroup() { return RunningAsRoot() ? kUserGroup : ::getegid(); }

// What action returns, run as the unprivileged user: as root in a child
// process that has given up root, otherwise in this process.
template <typename Action>
std::string RunAsUser(Action action) {
  if (!RunningAsRoot()) return action();
  int result_pipe[2];
  if (::pipe(result_pipe) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(result_pipe[0]);
    const bool dropped =
        ::setgroups(0, nullptr) == 0 && ::setgid(kUserGroup) == 0 && ::setuid(kUserId) == 0;
    const std::string result = dropped ? action() : "could not become an unprivileged user";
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

}  // namespace lyrics
