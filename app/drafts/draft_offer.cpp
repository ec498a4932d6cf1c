#include "app/drafts/draft_offer.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

#include "app/base/prompts.h"
#include "app/base/qt_compat.h"
#include "app/drafts/recovery_draft.h"
#include "lyrics/error.h"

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

}  // namespace

std::optional<lyrics::Draft> OfferLeftDrafts(const DraftStore& store, Prompts& prompts) {
  for (OrphanDraft& orphan : store.TakeOrphans()) {
    lyrics::Draft draft;
    try {
      draft = orphan.Read();
    } catch (const lyrics::Error&) {
      continue;
    }
    switch (prompts.Ask(Question(orphan, draft), {Answer::kYes, Answer::kNo})) {
      case Answer::kYes:
        store.Adopt(orphan);
        return draft;
      case Answer::kNo:
        orphan.Delete();
        break;
      default: return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace app
