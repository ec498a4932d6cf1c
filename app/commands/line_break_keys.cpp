/*
 * Replaces a Shift+Enter press with the same press without Shift and lets other events through.
 */
#include "app/commands/line_break_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace app {

bool LineBreakKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  if (!enter || !key->modifiers().testFlag(Qt::ShiftModifier)) return false;
  QKeyEvent plain(QEvent::KeyPress, key->key(), key->modifiers() & ~Qt::ShiftModifier, key->text(),
                  key->isAutoRepeat(), key->count());
  // The new press passes this filter again, but without Shift it is let through, so this does not
  // loop.
  QCoreApplication::sendEvent(watched, &plain);
  return true;
}

}  // namespace app
