#include "app/drafts/draft_recovery.h"

#include <QStatusBar>

#include <exception>

#include "app/base/qt_compat.h"
#include "app/base/status_note.h"
#include "app/commands/command_guard.h"
#include "app/drafts/draft_offer.h"
#include "app/files/lyric_session.h"
#include "app/language/core_text.h"
#include "lyrics/error.h"

namespace app {

DraftRecovery::DraftRecovery(const DraftKeeping& keeping, Window window, QObject* parent)
    : QObject(parent),
      window_(std::move(window)),
      keeper_(keeping, window_.unsaved, [this] { return window_.session.Snapshot(window_.song_path()); }) {
  connect(&keeper_, &DraftKeeper::WriteFailed, this,
          [this](const QString& message) { window_.status_bar.showMessage(message, kNoteMs); });
}

DraftRecovery::~DraftRecovery() = default;

void DraftRecovery::Offer() {
  offer_ = std::make_unique<DraftOffer>(keeper_.Store(), window_.prompts, nullptr);
  connect(offer_.get(), &DraftOffer::Recovered, this, [this](const RecoveredDraft& recovered) {
    RunGuarded(window_.prompts, [&] { Restore(recovered); });
  });
  offer_->Start();
}

// The song goes first: loading it names the title field after it, and the
// draft's own title must win. A song that cannot be opened costs the user no
// sheet: it is named once the sheet shows.
void DraftRecovery::Restore(const RecoveredDraft& recovered) {
  QString song_problem;
  if (!recovered.draft.song_path.empty()) {
    try {
      window_.open_song(ToQt(recovered.draft.song_path));
    } catch (const std::exception& e) {
      song_problem = tr("草稿中的歌曲无法打开，请重新载入音乐：%1").arg(CoreText(lyrics::ReportOf(e)));
    }
  }
  window_.session.ShowRecovered(recovered);
  if (!song_problem.isEmpty()) window_.prompts.Inform(song_problem);
}

}  // namespace app
