/*
 * Opens files dropped on a window, through one event filter set on the window and on its children
 * that take drops. A drag with at least one local file of a known kind is accepted here, and its
 * files go to open_ once the drop is over. Other events pass on to the widget, so dragging text
 * into a field still works.
 */
#include "app/files/file_drop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <algorithm>

namespace app {
namespace {

QStringList LocalFiles(const QMimeData* data) {
  QStringList files;
  if (data == nullptr || !data->hasUrls()) return files;
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) files << url.toLocalFile();
  }
  return files;
}

bool CarriesFileToOpen(const QMimeData* data) {
  const QStringList files = LocalFiles(data);
  return std::any_of(files.begin(), files.end(), [](const QString& file) { return KindOfFile(file).has_value(); });
}

}  // namespace

FileDrop::FileDrop(QWidget& window, Opener open) : QObject(&window), open_(std::move(open)) {
  window.setAcceptDrops(true);
  window.installEventFilter(this);
  // A child that takes drops gets them instead of the window, so it needs the filter itself.
  // Children added later, or set to take drops later, are not covered.
  for (QWidget* control : window.findChildren<QWidget*>()) {
    if (control->acceptDrops()) control->installEventFilter(this);
  }
}

bool FileDrop::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both events.
      auto* drag = static_cast<QDragMoveEvent*>(event);
      if (!CarriesFileToOpen(drag->mimeData())) break;
      // Copy is set whatever was proposed, since the source of a move may delete its file
      // afterwards.
      drag->setDropAction(Qt::CopyAction);
      drag->accept();
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      if (!CarriesFileToOpen(drop->mimeData())) break;
      drop->setDropAction(Qt::CopyAction);
      drop->accept();
      // Opened once the drop is over: an error box must not hold up the file
      // manager's drag.
      QMetaObject::invokeMethod(
          this, [this, files = SortForOpening(LocalFiles(drop->mimeData()))] { open_(files); },
          Qt::QueuedConnection);
      // Returning true keeps the drop from the widget, where a text field could insert the path as
      // text.
      return true;
    }
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace app
