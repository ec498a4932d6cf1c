#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/drafts/draft_folder.h"
#include "lyrics/draft_text.h"

namespace app {

// $XDG_STATE_HOME/tarvelo/recovery, or ~/.local/state/tarvelo/recovery when
// that is unset or not absolute.
std::filesystem::path DefaultRecoveryFolder();

// A draft whose writer no longer runs. While this object lives it holds the
// draft's lock, so no other Tarvelo takes the same draft.
// The draft was opened as it was found, so it is read from the file that was
// checked, whatever its name points to by then.
class OrphanDraft {
 public:
  OrphanDraft(const DraftFolder& folder, std::string name, OwnFile file, LockedFile lock);

  std::filesystem::path Path() const { return folder_->Path() / name_; }
  QDateTime WrittenAt() const { return QDateTime::fromSecsSinceEpoch(file_.status.st_mtime); }
  // From any one thread. Throws lyrics::Error when the file cannot be read;
  // damage is never an error.
  lyrics::Draft Read() const;
  // Removes the draft and its lock file.
  void Delete();

 private:
  friend class DraftStore;
  const DraftFolder* folder_;
  std::string name_;
  OwnFile file_;
  LockedFile lock_;
};

// A draft too large to be a sheet: named to the user, never read.
struct OversizedDraft {
  std::filesystem::path path;
  std::int64_t size;
};

struct LeftDrafts {
  std::vector<OrphanDraft> orphans;  // newest first, each locked
  std::vector<OversizedDraft> oversized;
};

// The recovery folder as one running Tarvelo uses it: its draft under a name of
// its own ("<pid>-<random>.draft"), and beside it a lock file of the same name
// locked for the store's life, so a draft whose lock can be taken was left by a
// program that is gone (a pid alone could have been reused).
class DraftStore {
 public:
  // Creates the folder and takes the lock; never throws: see Problem().
  explicit DraftStore(const std::filesystem::path& folder);
  // Unlocks and removes the lock file; the draft stays where one was written.
  ~DraftStore();
  DraftStore(const DraftStore&) = delete;
  DraftStore& operator=(const DraftStore&) = delete;

  // Why drafts cannot be kept, for the status bar; empty when all is well.
  const QString& Problem() const { return problem_; }
  std::filesystem::path DraftPath() const { return folder_.Path() / draft_name_; }

  // From one thread at a time. Write replaces the draft atomically with a file
  // only this user may read, and throws lyrics::Error; Remove never fails.
  void Write(std::string_view bytes) const;
  void Remove() const;

  // Drafts left by programs no longer running. Only regular files of this
  // user count: links and other users' files are left as they are. Lock files
  // left without a draft are cleared away.
  LeftDrafts TakeOrphans() const;
  // The orphan becomes this program's draft, in one rename.
  void Adopt(OrphanDraft& orphan) const;

 private:
  void ClearLockLeftAlone(const std::string& lock_name) const;
  void TakeOrphan(const std::string& name, LeftDrafts& left) const;

  DraftFolder folder_;
  std::string draft_name_;
  std::string lock_name_;
  LockedFile lock_;
  QString problem_;
};

}  // namespace app
