#include "app/base/window_icons.h"

#include <QString>

// Resources of a static library are dropped by the linker unless asked for by name.
static void InitIconResources() { Q_INIT_RESOURCE(icons); }

namespace app {
namespace {

const char* FileOf(WindowIcon icon) {
  switch (icon) {
    case WindowIcon::kNote: return ":/icons/note.svg";
    case WindowIcon::kPage: return ":/icons/page.svg";
    case WindowIcon::kTag: return ":/icons/tag.svg";
    case WindowIcon::kTagDelete: return ":/icons/tag_delete.svg";
    case WindowIcon::kPlay: return ":/icons/play.svg";
    case WindowIcon::kPause: return ":/icons/pause.svg";
    case WindowIcon::kStop: return ":/icons/stop.svg";
  }
  return ":/icons/note.svg";
}

}  // namespace

QIcon IconFor(WindowIcon icon) {
  static const bool resources_ready = (InitIconResources(), true);
  (void)resources_ready;
  return QIcon(QString::fromLatin1(FileOf(icon)));
}

}  // namespace app
