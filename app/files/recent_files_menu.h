#pragma once

#include <QObject>

#include <functional>

class QMenu;

namespace app {

class Prompts;
class RecentFiles;

// 文件 → 最近打开: one entry per recent file, made afresh each time the menu
// opens, then 清除列表. A file that is gone leaves the list with a message.
class RecentFilesMenu : public QObject {
  Q_OBJECT

 public:
  // open loads a file as the menus would (through the window's error guard).
  RecentFilesMenu(QMenu& menu, RecentFiles& files, Prompts& prompts, std::function<void(const QString&)> open);

  // What the menu shows now; the menu calls it as it opens.
  void Refill();

 private:
  void Choose(const QString& path);

  QMenu& menu_;
  RecentFiles& files_;
  Prompts& prompts_;
  std::function<void(const QString&)> open_;
};

}  // namespace app
