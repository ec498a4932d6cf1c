/*
 * Turns edits into draft writes: an edit starts a one-shot countdown, whose end takes a snapshot
 * on this object's thread and hands it to the writer, and the outcome comes back through the event
 * loop to become a signal. A save or a clean close stops the countdown before it asks for the
 * draft's removal.
 */
#include "app/drafts/draft_keeper.h"

#include <utility>

#include "app/language/core_text.h"
#include "app/sheet/unsaved_changes.h"

namespace app {

DraftKeeper::DraftKeeper(const DraftKeeping& keeping, UnsavedChanges& changes, TakeSnapshot take_snapshot,
                         QObject* parent)
    : QObject(parent),
      changes_(changes),
      take_snapshot_(std::move(take_snapshot)),
      store_(keeping.folder),
      writer_(store_, [this](std::optional<lyrics::Report> error) {
        // The writer calls this on its own thread. Queuing the result to the keeper's thread lets
        // Written use last_failure_ without a lock.
        QMetaObject::invokeMethod(
            this,
            [this, error = std::move(error)] { Written(error); },
            Qt::QueuedConnection);
      }) {
  countdown_.setSingleShot(true);
  countdown_.setInterval(keeping.interval);
  connect(&countdown_, &QTimer::timeout, this, &DraftKeeper::Tick);
  connect(&changes_, &UnsavedChanges::Edited, this, &DraftKeeper::Edited);
  connect(&changes_, &UnsavedChanges::Saved, this, &DraftKeeper::Discard);
}

DraftKeeper::~DraftKeeper() = default;

void DraftKeeper::WriteNow() {
  countdown_.stop();
  Tick();
}

void DraftKeeper::Discard() {
  countdown_.stop();
  writer_.Remove();
}

// A failure is told once, not after every edit: the message covers the
// playback panels for as long as it shows.
void DraftKeeper::Written(const std::optional<lyrics::Report>& error) {
  if (!error) {
    last_failure_.clear();
    emit DraftWritten();
    return;
  }
  const QString failure = tr("未能写入恢复草稿：%1").arg(CoreText(*error));
  if (failure == last_failure_) return;
  last_failure_ = failure;
  emit WriteFailed(failure);
}

void DraftKeeper::Edited() {
  // A running countdown is not restarted, so steady typing cannot put the draft off: with an
  // interval of 10 s, edits at 0 s and 9 s are both in the draft written at 10 s.
  if (!countdown_.isActive()) countdown_.start();
}

void DraftKeeper::Tick() {
  if (changes_.Any()) {
    writer_.Write(take_snapshot_());
  } else {
    writer_.Remove();
  }
}

}  // namespace app
