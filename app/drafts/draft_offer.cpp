/*
 * Walks through the drafts left behind, one at a time: Start takes them with their locks, ReadNext
 * reads the one at next_ on a thread, and Offer, queued back to this object's thread, asks about
 * it and then goes on or finishes. The vector is not changed while a read runs, so the thread's
 * reference into it stays valid. Finish therefore joins the thread before it clears the vector,
 * which also gives up the locks.
 */
#include "app/drafts/draft_offer.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <exception>
#include <utility>

#include "app/base/prompts.h"
#include "app/base/qt_compat.h"
#include "lyrics/file_io.h"

namespace app {
namespace {

QString Question(const OrphanDraft& orphan, const lyrics::Draft& draft) {
  constexpr std::size_t kLinesShown = 6;
  constexpr qsizetype kLineWidth = 60;
  QStringList first_lines;
  for (std::size_t i = 0; i < std::min(kLinesShown, draft.lines.size()); ++i) {
    const QString line = ToQt(draft.lines[i]);
    first_lines << (line.size() > kLineWidth ? line.left(kLineWidth) + QStringLiteral("…") : line);
  }
  // A draft of seven or more lines shows its first six and then a line with only an ellipsis; one
  // of exactly six shows no such line.
  if (draft.lines.size() > kLinesShown) first_lines << QStringLiteral("…");
  QString question = QCoreApplication::translate("DraftOffer", "恢复未保存的歌词？") + QLatin1Char('\n') +
                     QCoreApplication::translate("DraftOffer", "写于 %1")
                         .arg(orphan.WrittenAt().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
  if (!draft.song_path.empty()) {
    question += QLatin1Char('\n') + QCoreApplication::translate("DraftOffer", "歌曲：%1")
                                         .arg(ToQt(std::filesystem::path(draft.song_path).filename().string()));
  }
  return question + QStringLiteral("\n\n") + first_lines.join(QLatin1Char('\n'));
}

QString OversizedNotice(const std::vector<OversizedDraft>& drafts) {
  QStringList names;
  for (const OversizedDraft& draft : drafts) {
    names << QCoreApplication::translate("DraftOffer", "“%1”（%2）")
                 .arg(ToQt(draft.path.string()), QLocale().formattedDataSize(draft.size));
  }
  return QCoreApplication::translate("DraftOffer", "以下恢复草稿大于歌词文件的上限 %1，不予恢复，文件保留原处：\n%2")
      .arg(QLocale().formattedDataSize(static_cast<qint64>(lyrics::kMaxLyricFileBytes)), names.join('\n'));
}

}  // namespace

DraftOffer::DraftOffer(const DraftStore& store, Prompts& prompts, QObject* parent)
    : QObject(parent), store_(store), prompts_(prompts) {}

DraftOffer::~DraftOffer() { Finish(); }

void DraftOffer::Start() {
  LeftDrafts left = store_.TakeOrphans();
  orphans_ = std::move(left.orphans);
  if (!left.oversized.empty()) prompts_.Inform(OversizedNotice(left.oversized));
  ReadNext();
}

void DraftOffer::ReadNext() {
  // The last reader has posted its result but is still joinable, and assigning a new thread to a
  // joinable std::thread ends the program.
  if (reader_.joinable()) reader_.join();
  if (next_ >= orphans_.size()) return Finish();
  reader_ = std::thread([this, &orphan = orphans_[next_]] {
    std::optional<RecoveredDraft> read;
    try {
      lyrics::Draft draft = orphan.Read();
      lyrics::LoadedLyrics loaded = lyrics::LoadedFromDraft(draft);
      read = RecoveredDraft{std::move(draft), std::move(loaded)};
    } catch (const std::exception&) {
      // Unreadable: it stays for the next start.
    }
    // When reading threw, read is still empty here; it is posted all the same, since only Offer
    // moves on to the next draft.
    QMetaObject::invokeMethod(
        this, [this, read = std::move(read)]() mutable { Offer(std::move(read)); }, Qt::QueuedConnection);
  });
}

void DraftOffer::Offer(std::optional<RecoveredDraft> read) {
  // The index moves on before the box is shown, so each later call to ReadNext finds the following
  // draft.
  OrphanDraft& orphan = orphans_[next_++];
  if (!read) return ReadNext();
  switch (prompts_.Ask(Question(orphan, read->draft), {Answer::kYes, Answer::kNo})) {
    case Answer::kYes:
      // Adopt has to come before Finish, because orphan is a reference into the vector that Finish
      // clears. The draft in read is separate from it and can still be handed over afterwards.
      store_.Adopt(orphan);
      Finish();
      emit Recovered(*read);
      return;
    case Answer::kNo:
      orphan.Delete();
      return ReadNext();
    default: return Finish();
  }
}

void DraftOffer::Finish() {
  if (reader_.joinable()) reader_.join();
  orphans_.clear();
}

}  // namespace app
