#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

#include <optional>

namespace app {

// A command's keys as one text, in Qt's portable key text with ", " between
// keys ("F2", "Ctrl+Alt+P", "F10, Ctrl+K"), as the settings file keeps them.
// Every key is a single key press (with its modifiers).
using Keys = QList<QKeySequence>;

// nullopt when any part is not a key Qt can read, or is more than one press.
// An empty or blank text is no keys.
std::optional<Keys> KeysFromText(const QString& text);
QString KeysText(const Keys& keys);
// As the user reads them in menus and hints ("Ctrl+Alt+P").
QString NativeKeysText(const Keys& keys);

// The presses of one recorded sequence as separate keys: a key sequence edit
// records up to four presses, and each becomes one of the command's keys.
Keys KeysOfSequence(const QKeySequence& sequence);
// The inverse, for showing up to four keys in one key sequence edit.
QKeySequence SequenceOfKeys(const Keys& keys);

}  // namespace app
