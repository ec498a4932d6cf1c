/*
 * Rebuilds the menu from the stored list whenever it is about to show, so changes made elsewhere
 * appear without any notice. Choosing an entry either opens the file or, if it is gone, removes it
 * from the list and says so.
 */
#include "app/files/recent_files_menu.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

#include "app/base/prompts.h"
#include "app/files/recent_files.h"

namespace app {

RecentFilesMenu::RecentFilesMenu(QMenu& menu, RecentFiles& files, Prompts& prompts,
                                 std::function<void(const QString&)> open)
    : QObject(&menu), menu_(menu), files_(files), prompts_(prompts), open_(std::move(open)) {
  connect(&menu_, &QMenu::aboutToShow, this, &RecentFilesMenu::Refill);
  Refill();
}

// "&1 晴天.lrc  (/home/me/歌词)": the number is the entry's access key.
void RecentFilesMenu::Refill() {
  menu_.clear();
  const QStringList files = files_.Files();
  for (int i = 0; i < files.size(); ++i) {
    const QFileInfo file(files.at(i));
    QString name = file.fileName();
    // A single "&" would be taken as an access key and vanish from the name.
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // Name and folder go in by one arg() call: in two, a file called "%3.lrc" would have its own
    // "%3" filled with the folder.
    QAction* entry = menu_.addAction(QStringLiteral("&%1 %2  (%3)").arg(i + 1).arg(name, file.path()));
    entry->setObjectName(QStringLiteral("RecentFile%1").arg(i + 1));
    entry->setStatusTip(file.filePath());
    // The path is captured by value, since file ends with this pass of the loop.
    connect(entry, &QAction::triggered, this, [this, path = file.filePath()] { Choose(path); });
  }
  if (files.isEmpty()) menu_.addAction(tr("（无）"))->setEnabled(false);
  menu_.addSeparator();
  QAction* clear = menu_.addAction(tr("清除列表"));
  clear->setObjectName(QStringLiteral("ClearRecentFiles"));
  clear->setEnabled(!files.isEmpty());
  connect(clear, &QAction::triggered, this, [this] { files_.Clear(); });
}

void RecentFilesMenu::Choose(const QString& path) {
  if (QFileInfo(path).isFile()) {
    open_(path);
    return;
  }
  files_.Remove(path);
  prompts_.Inform(tr("“%1”已不存在，已从最近打开的列表中移除。").arg(path));
}

}  // namespace app
