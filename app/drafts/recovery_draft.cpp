#include "app/drafts/recovery_draft.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>
#include <utility>

#include "app/base/qt_compat.h"
#include "lyrics/file_io.h"

namespace app {
namespace {

constexpr const char* kDraftExtension = ".draft";
constexpr const char* kLockExtension = ".lock";

std::string InstanceName() {
  std::random_device random;
  char name[48];
  std::snprintf(name, sizeof name, "%ld-%08x", static_cast<long>(::getpid()), random());
  return name;
}

std::filesystem::path WithExtension(std::filesystem::path path, const char* extension) {
  return path.replace_extension(extension);
}

}  // namespace

std::filesystem::path DefaultRecoveryFolder() {
  const char* state_home = std::getenv("XDG_STATE_HOME");
  std::filesystem::path base;
  if (state_home != nullptr && std::filesystem::path(state_home).is_absolute()) {
    base = state_home;
  } else {
    const char* home = std::getenv("HOME");
    base = std::filesystem::path(home != nullptr ? home : "/") / ".local" / "state";
  }
  return base / "tarvelo" / "recovery";
}

LockedFile::LockedFile(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    failure_ = std::strerror(errno);
    return;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK) failure_ = std::strerror(errno);
    ::close(fd);
    return;
  }
  fd_ = fd;
}

LockedFile::LockedFile(LockedFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), failure_(std::move(other.failure_)) {}

LockedFile& LockedFile::operator=(LockedFile&& other) noexcept {
  std::swap(fd_, other.fd_);
  std::swap(failure_, other.failure_);
  return *this;
}

LockedFile::~LockedFile() {
  if (fd_ >= 0) ::close(fd_);
}

OrphanDraft::OrphanDraft(std::filesystem::path draft_path, LockedFile lock, QDateTime written_at)
    : draft_path_(std::move(draft_path)), lock_(std::move(lock)), written_at_(std::move(written_at)) {}

lyrics::Draft OrphanDraft::Read() const { return lyrics::ParseDraft(lyrics::ReadFileBytes(draft_path_)); }

void OrphanDraft::Delete() {
  ::unlink(draft_path_.c_str());
  ::unlink(WithExtension(draft_path_, kLockExtension).c_str());
}

DraftStore::DraftStore(std::filesystem::path folder) : folder_(std::move(folder)) {
  const std::string name = InstanceName();
  draft_path_ = folder_ / (name + kDraftExtension);
  lock_path_ = folder_ / (name + kLockExtension);
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (!error) lock_ = LockedFile(lock_path_);
  if (error || !lock_.Locked()) {
    const std::string reason = error ? error.message() : lock_.Failure();
    problem_ = QCoreApplication::translate("DraftStore", "无法使用恢复草稿文件夹“%1”：%2")
                   .arg(ToQt(folder_.string()), ToQt(reason));
  }
}

DraftStore::~DraftStore() {
  if (lock_.Locked()) ::unlink(lock_path_.c_str());
}

void DraftStore::Write(std::string_view bytes) const { lyrics::WriteFileAtomically(draft_path_, bytes); }

void DraftStore::Remove() const { ::unlink(draft_path_.c_str()); }

std::vector<OrphanDraft> DraftStore::TakeOrphans() const {
  std::vector<OrphanDraft> orphans;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
    const std::filesystem::path& path = entry.path();
    if (path.stem() == draft_path_.stem()) continue;
    if (path.extension() == kLockExtension) {
      ClearLockLeftAlone(path);
      continue;
    }
    if (path.extension() != kDraftExtension) continue;
    LockedFile lock(WithExtension(path, kLockExtension));
    if (!lock.Locked()) continue;  // its program runs
    struct stat status;
    if (::stat(path.c_str(), &status) != 0) {  // removed meanwhile by its program, closing
      ::unlink(WithExtension(path, kLockExtension).c_str());
      continue;
    }
    orphans.emplace_back(path, std::move(lock), QDateTime::fromSecsSinceEpoch(status.st_mtime));
  }
  std::sort(orphans.begin(), orphans.end(),
            [](const OrphanDraft& a, const OrphanDraft& b) { return a.WrittenAt() > b.WrittenAt(); });
  return orphans;
}

// A program killed before its first draft leaves its lock file alone. One that
// is starting has created its lock file but may not hold the lock yet, so only
// an old one goes.
void DraftStore::ClearLockLeftAlone(const std::filesystem::path& lock_path) {
  constexpr qint64 kStartingSeconds = 60;
  struct stat status;
  if (::stat(lock_path.c_str(), &status) != 0 ||
      QDateTime::currentSecsSinceEpoch() - status.st_mtime < kStartingSeconds ||
      std::filesystem::exists(WithExtension(lock_path, kDraftExtension))) {
    return;
  }
  const LockedFile lock(lock_path);
  if (lock.Locked()) ::unlink(lock_path.c_str());
}

void DraftStore::Adopt(OrphanDraft& orphan) const {
  if (::rename(orphan.draft_path_.c_str(), draft_path_.c_str()) == 0) {
    ::unlink(WithExtension(orphan.draft_path_, kLockExtension).c_str());
  }
}

}  // namespace app
