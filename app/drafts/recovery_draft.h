#pragma once

#include <QDateTime>
#include <QString>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "lyrics/draft_text.h"

namespace app {

// $XDG_STATE_HOME/tarvelo/recovery, or ~/.local/state/tarvelo/recovery when
// that is unset or not absolute.
std::filesystem::path DefaultRecoveryFolder();

// An open file whose flock is held for the object's life.
class LockedFile {
 public:
  LockedFile() = default;
  // Creates the file if needed and tries for the lock without waiting.
  explicit LockedFile(const std::filesystem::path& path);
  LockedFile(LockedFile&& other) noexcept;
  LockedFile& operator=(LockedFile&& other) noexcept;
  ~LockedFile();

  bool Locked() const { return fd_ >= 0; }
  // Why the lock was not taken: the system's reason, or empty when another
  // process holds it.
  const std::string& Failure() const { return failure_; }

 private:
  int fd_ = -1;
  std::string failure_;
};

// A draft whose writer no longer runs. While this object lives it holds the
// draft's lock, so no other Tarvelo takes the same draft.
class OrphanDraft {
 public:
  OrphanDraft(std::filesystem::path draft_path, LockedFile lock, QDateTime written_at);

  const std::filesystem::path& Path() const { return draft_path_; }
  const QDateTime& WrittenAt() const { return written_at_; }
  // Throws lyrics::Error when the file cannot be read; damage is never an error.
  lyrics::Draft Read() const;
  // Removes the draft and its lock file.
  void Delete();

 private:
  friend class DraftStore;
  std::filesystem::path draft_path_;
  LockedFile lock_;
  QDateTime written_at_;
};

// The recovery folder as one running Tarvelo uses it: its draft under a name of
// its own ("<pid>-<random>.draft"), and beside it a lock file of the same name
// locked for the store's life, so a draft whose lock can be taken was left by a
// program that is gone (a pid alone could have been reused).
class DraftStore {
 public:
  // Creates the folder and takes the lock; never throws: see Problem().
  explicit DraftStore(std::filesystem::path folder);
  // Unlocks and removes the lock file; the draft stays where one was written.
  ~DraftStore();
  DraftStore(const DraftStore&) = delete;
  DraftStore& operator=(const DraftStore&) = delete;

  // Why drafts cannot be kept, for the status bar; empty when all is well.
  const QString& Problem() const { return problem_; }
  const std::filesystem::path& DraftPath() const { return draft_path_; }

  // From one thread at a time. Write replaces the draft atomically and throws
  // lyrics::Error; Remove never fails.
  void Write(std::string_view bytes) const;
  void Remove() const;

  // Drafts left by programs no longer running, newest first, each locked. Lock
  // files left without a draft are cleared away.
  std::vector<OrphanDraft> TakeOrphans() const;
  // The orphan becomes this program's draft, in one rename.
  void Adopt(OrphanDraft& orphan) const;

 private:
  static void ClearLockLeftAlone(const std::filesystem::path& lock_path);

  std::filesystem::path folder_;
  std::filesystem::path draft_path_;
  std::filesystem::path lock_path_;
  LockedFile lock_;
  QString problem_;
};

}  // namespace app
