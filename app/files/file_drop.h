#pragma once

#include <QObject>

#include <functional>

#include "app/files/file_kinds.h"

class QWidget;

namespace app {

// Files dragged onto the window from a file manager. A drag carrying at least
// one lyric or song file is taken wherever it points in the window (the sheet
// too, which would otherwise insert the file names as text); on the drop the
// files open as the menus would. Other drags, text say, go on as before.
class FileDrop : public QObject {
  Q_OBJECT

 public:
  using Opener = std::function<void(const FilesToOpen&)>;

  // Watches the window and every control in it that takes drops of its own.
  FileDrop(QWidget& window, Opener open);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Opener open_;
};

}  // namespace app
