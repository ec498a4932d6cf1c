#pragma once

#include <QObject>

#include <cstddef>
#include <optional>
#include <thread>
#include <vector>

#include "app/drafts/recovery_draft.h"
#include "lyrics/draft_text.h"
#include "lyrics/lrc_file.h"

namespace app {

class Prompts;

// A draft the user chose to recover, read and made ready for the window.
struct RecoveredDraft {
  lyrics::Draft draft;
  lyrics::LoadedLyrics loaded;
};

// Offers the drafts left by programs no longer running, newest first, each with
// the time it was written and its first lines. Each is read and parsed on a
// thread of its own while the window goes on working, and offered once read.
// Yes takes that draft: it becomes this program's own draft and Recovered
// hands it over. No deletes it and offers the next. A closed box leaves the
// rest for the next start; so does a draft that cannot be read. A draft
// larger than a lyric file may be is named in a notice, never offered, and
// left where it is.
class DraftOffer : public QObject {
  Q_OBJECT

 public:
  DraftOffer(const DraftStore& store, Prompts& prompts, QObject* parent);
  // Waits for the draft being read.
  ~DraftOffer() override;

  // Once, when the window shows.
  void Start();

 signals:
  void Recovered(const app::RecoveredDraft& recovered);

 private:
  void ReadNext();
  void Offer(std::optional<RecoveredDraft> read);
  // Lets go of the drafts not taken, for another Tarvelo to offer.
  void Finish();

  const DraftStore& store_;
  Prompts& prompts_;
  std::vector<OrphanDraft> orphans_;
  std::size_t next_ = 0;
  std::thread reader_;
};

}  // namespace app
