/*
 * Names, locks and sorts out the files of the recovery folder. A store makes one base name for its
 * draft and its lock file and holds that lock while it lives. TakeOrphans tries the locks of the
 * other drafts, and each one it gets moves into the OrphanDraft, which keeps it until the draft is
 * let go. The two files of a pair differ only in extension, so either name is derived from the
 * other.
 */
#include "app/drafts/recovery_draft.h"

#include <QCoreApplication>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>
#include <utility>

#include "app/base/qt_compat.h"
#include "app/language/core_text.h"
#include "lyrics/file_error.h"
#include "lyrics/file_io.h"

namespace app {
namespace {

constexpr const char* kDraftExtension = ".draft";
constexpr const char* kLockExtension = ".lock";

// Process 4242 with a random value of 255 gives "4242-000000ff". The name holds no dot, so
// WithExtension replaces just the extension added to it.
std::string InstanceName() {
  std::random_device random;
  char name[48];
  std::snprintf(name, sizeof name, "%ld-%08x", static_cast<long>(::getpid()), random());
  return name;
}

std::string WithExtension(const std::string& name, const char* extension) {
  return std::filesystem::path(name).replace_extension(extension).string();
}

}  // namespace

std::filesystem::path DefaultRecoveryFolder() {
  const char* state_home = std::getenv("XDG_STATE_HOME");
  std::filesystem::path base;
  // A relative value counts as unset. If HOME is missing too, the result is
  // /.local/state/tarvelo/recovery.
  if (state_home != nullptr && std::filesystem::path(state_home).is_absolute()) {
    base = state_home;
  } else {
    const char* home = std::getenv("HOME");
    base = std::filesystem::path(home != nullptr ? home : "/") / ".local" / "state";
  }
  return base / "tarvelo" / "recovery";
}

OrphanDraft::OrphanDraft(const DraftFolder& folder, std::string name, OwnFile file, LockedFile lock)
    : folder_(&folder), name_(std::move(name)), file_(std::move(file)), lock_(std::move(lock)) {}

lyrics::Draft OrphanDraft::Read() const {
  // The bytes come from the file opened in TakeOrphan, not from a new look at the name. The limit
  // is passed again because the size was checked back then, not now.
  const std::optional<std::string> bytes = ReadWhole(file_.file, lyrics::kMaxLyricFileBytes);
  if (!bytes) lyrics::ThrowSystemError(lyrics::Code::kCannotRead, Path());
  return lyrics::ParseDraft(*bytes);
}

void OrphanDraft::Delete() {
  // The draft goes before its lock file: with the lock's name gone first, another program could
  // lock a new file of that name while the draft was still there to take.
  folder_->Remove(name_);
  folder_->Remove(WithExtension(name_, kLockExtension));
}

DraftStore::DraftStore(const std::filesystem::path& folder) : folder_(folder) {
  const std::string name = InstanceName();
  draft_name_ = name + kDraftExtension;
  lock_name_ = name + kLockExtension;
  if (folder_.IsOpen()) lock_ = folder_.Lock(lock_name_);
  if (!lock_.Locked()) {
    // With the folder not open, no lock was tried, so the reason is the folder's and not the
    // lock's.
    const int failure = folder_.IsOpen() ? lock_.Failure() : folder_.Failure();
    problem_ = QCoreApplication::translate("DraftStore", "无法使用恢复草稿文件夹“%1”：%2")
                   .arg(ToQt(folder.string()), CoreText(lyrics::SystemErrorReport(failure)));
  }
}

DraftStore::~DraftStore() {
  // Without the lock, the file of that name is not this store's to remove.
  if (lock_.Locked()) folder_.Remove(lock_name_);
}

void DraftStore::Write(std::string_view bytes) const { folder_.WritePrivate(draft_name_, bytes); }

void DraftStore::Remove() const { folder_.Remove(draft_name_); }

LeftDrafts DraftStore::TakeOrphans() const {
  LeftDrafts left;
  // The prefix keeps its dot, as in "4242-000000ff.", so it matches this store's own draft and
  // lock file but not a longer base name that begins the same way.
  const std::string own_names = WithExtension(draft_name_, ".");
  for (const std::string& name : folder_.Names()) {
    if (name.starts_with(own_names)) continue;
    const std::string extension = std::filesystem::path(name).extension().string();
    if (extension == kLockExtension) {
      ClearLockLeftAlone(name);
    } else if (extension == kDraftExtension) {
      TakeOrphan(name, left);
    }
  }
  // Times are whole seconds and std::sort is not stable, so drafts written in the same second come
  // in no fixed order.
  std::sort(left.orphans.begin(), left.orphans.end(),
            [](const OrphanDraft& a, const OrphanDraft& b) { return a.WrittenAt() > b.WrittenAt(); });
  return left;
}

// The draft is opened first, so that a link or another user's file gets no
// lock file beside it. A draft removed or replaced once locked was its
// program's, closing or still at work: not an orphan.
void DraftStore::TakeOrphan(const std::string& name, LeftDrafts& left) const {
  std::optional<OwnFile> file = folder_.OpenOwn(name);
  if (!file) return;
  const std::string lock_name = WithExtension(name, kLockExtension);
  LockedFile lock = folder_.Lock(lock_name);
  if (!lock.Locked()) return;  // its program runs
  if (!folder_.StillNames(name, *file)) {
    folder_.Remove(lock_name);
    return;
  }
  // A draft of exactly the limit is still offered. For a larger one the lock is let go on return,
  // so it can be named again at the next start.
  if (static_cast<std::uint64_t>(file->status.st_size) > lyrics::kMaxLyricFileBytes) {
    left.oversized.push_back({folder_.Path() / name, static_cast<std::int64_t>(file->status.st_size)});
    return;
  }
  left.orphans.emplace_back(folder_, name, std::move(*file), std::move(lock));
}

// A program killed before its first draft leaves its lock file alone. One that
// is starting has created its lock file but may not hold the lock yet, so only
// an old one goes; a link or another user's file stays.
void DraftStore::ClearLockLeftAlone(const std::string& lock_name) const {
  constexpr qint64 kStartingSeconds = 60;
  const std::optional<struct stat> status = folder_.StatusOf(lock_name);
  // A lock file last changed 59 s ago stays, while one of 60 s goes on to the lock test; a time in
  // the future gives a negative age and stays too. One with a draft beside it is left to
  // TakeOrphan.
  if (!status || !S_ISREG(status->st_mode) || status->st_uid != ::geteuid() ||
      QDateTime::currentSecsSinceEpoch() - status->st_mtime < kStartingSeconds ||
      folder_.StatusOf(WithExtension(lock_name, kDraftExtension))) {
    return;
  }
  const LockedFile lock = folder_.Lock(lock_name);
  if (lock.Locked()) folder_.Remove(lock_name);
}

void DraftStore::Adopt(OrphanDraft& orphan) const {
  // After the rename the draft is covered by this store's own lock, so the old lock file has no
  // use. If the rename fails, the lock file stays with its draft.
  if (folder_.Rename(orphan.name_, draft_name_)) folder_.Remove(WithExtension(orphan.name_, kLockExtension));
}

}  // namespace app
