#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/drafts/draft_writer.h"
#include "app/drafts/recovery_draft.h"

namespace app {

class UnsavedChanges;

// Where a window keeps its drafts and how often: fixed for the program (tests
// choose a folder and a short interval), not remembered between runs.
struct DraftKeeping {
  std::filesystem::path folder = DefaultRecoveryFolder();
  // The longest a change waits for its draft.
  std::chrono::milliseconds interval{10'000};
};

// Keeps a recovery draft while there are unsaved changes: the first change
// after a draft was written starts a countdown of one interval, at whose end
// the draft is written from a snapshot, off the GUI thread. A save, a load or
// New (UnsavedChanges::Saved) and a clean close remove it.
class DraftKeeper : public QObject {
  Q_OBJECT

 public:
  using TakeSnapshot = std::function<DraftSnapshot()>;

  DraftKeeper(const DraftKeeping& keeping, UnsavedChanges& changes, TakeSnapshot take_snapshot,
              QObject* parent = nullptr);
  // Finishes the file operation under way and the one asked for last.
  ~DraftKeeper() override;

  DraftStore& Store() { return store_; }
  // Writes a draft at once if there are unsaved changes (the program is about
  // to end without asking).
  void WriteNow();
  // Removes the draft (a clean close).
  void Discard();

 signals:
  void DraftWritten();
  // One line for the status bar; the same failure again is not repeated
  // until a draft was written.
  void WriteFailed(const QString& message);

 private:
  void Written(const std::optional<lyrics::Report>& error);
  void Edited();
  void Tick();

  UnsavedChanges& changes_;
  TakeSnapshot take_snapshot_;
  QString last_failure_;
  QTimer countdown_;
  DraftStore store_;
  DraftWriter writer_;
};

}  // namespace app
