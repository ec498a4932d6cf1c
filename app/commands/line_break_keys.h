#pragma once

#include <QObject>

namespace app {

// Makes Shift+Enter in the lyric sheet start a new line like Enter. The editor
// would otherwise put a soft line break (U+2028) inside the line: it looks like
// a new line but is saved, stamped and previewed as part of the same one.
class LineBreakKeys : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace app
