#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>

#include "app/drafts/draft_keeper.h"

class QStatusBar;

namespace app {

class DraftOffer;
class LyricSession;
class Prompts;
class UnsavedChanges;
struct RecoveredDraft;

// The window's recovery drafts: unsaved changes are kept as a draft, and a
// draft left by a program that died is offered once the window is up and, if
// taken, restored with its song.
class DraftRecovery : public QObject {
  Q_OBJECT

 public:
  // What the drafts work with in the window.
  struct Window {
    LyricSession& session;
    UnsavedChanges& unsaved;
    Prompts& prompts;
    QStatusBar& status_bar;
    // The song loaded last, for the draft; empty when none is open.
    std::function<std::string()> song_path;
    // Loads a song as Load music would; throws when it cannot be opened.
    std::function<void(const QString&)> open_song;
  };

  DraftRecovery(const DraftKeeping& keeping, Window window, QObject* parent = nullptr);
  ~DraftRecovery() override;

  // Why drafts cannot be kept this run; empty when they can.
  const QString& Problem() { return keeper_.Store().Problem(); }
  // Once, when the window shows.
  void Offer();
  // The program is about to end without asking.
  void WriteNow() { keeper_.WriteNow(); }
  // A clean close.
  void Discard() { keeper_.Discard(); }

 private:
  void Restore(const RecoveredDraft& recovered);

  Window window_;
  DraftKeeper keeper_;
  // After the keeper, so it is gone first: it reads from the keeper's folder.
  std::unique_ptr<DraftOffer> offer_;
};

}  // namespace app
