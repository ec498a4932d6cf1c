// Key names Qt's own translations word badly, worded anew in Tarvelo's: Qt's
// Traditional Chinese calls the arrow keys "左鍵" and so on, which reads as
// the left mouse button ("Alt+左鍵"). Qt looks them up in the QShortcut
// context, where Tarvelo's translator, installed after Qt's, answers first.

#include <QtGlobal>

namespace app {
namespace {

[[maybe_unused]] constexpr const char* kArrowKeyNames[] = {
    QT_TRANSLATE_NOOP("QShortcut", "Left"),
    QT_TRANSLATE_NOOP("QShortcut", "Right"),
    QT_TRANSLATE_NOOP("QShortcut", "Up"),
    QT_TRANSLATE_NOOP("QShortcut", "Down"),
};

}  // namespace
}  // namespace app
