#include "app/commands/key_text.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace app {
namespace {

// Qt's own separator between the presses of one sequence, and ours between
// keys: the same, so a recorded sequence reads as our list of keys.
const QString kKeySeparator = QStringLiteral(", ");
constexpr int kMostPresses = 4;

}  // namespace

// "Ctrl+," ends in a comma, so the text is split only where a comma is followed by
// a space; trimming then takes the blanks a hand-edited file may carry.
std::optional<Keys> KeysFromText(const QString& text) {
  Keys keys;
  if (text.trimmed().isEmpty()) return keys;
  for (const QString& part : text.split(kKeySeparator)) {
    const QString key_text = part.trimmed();
    const QKeySequence key = QKeySequence::fromString(key_text, QKeySequence::PortableText);
    // Qt reads a name it does not know as Key_unknown.
    if (key.count() != 1 || key[0].key() == Qt::Key_unknown) return std::nullopt;
    keys << key;
  }
  return keys;
}

QString KeysText(const Keys& keys) {
  QStringList texts;
  for (const QKeySequence& key : keys) texts << key.toString(QKeySequence::PortableText);
  return texts.join(kKeySeparator);
}

QString NativeKeysText(const Keys& keys) {
  QStringList texts;
  for (const QKeySequence& key : keys) texts << key.toString(QKeySequence::NativeText);
  return texts.join(kKeySeparator);
}

Keys KeysOfSequence(const QKeySequence& sequence) {
  Keys keys;
  for (int i = 0; i < sequence.count(); ++i) keys << QKeySequence(sequence[i]);
  return keys;
}

QKeySequence SequenceOfKeys(const Keys& keys) {
  std::array<QKeyCombination, kMostPresses> presses{};
  const int count = std::min<int>(static_cast<int>(keys.size()), kMostPresses);
  for (int i = 0; i < count; ++i) presses[i] = keys[i][0];
  switch (count) {
    case 0: return {};
    case 1: return QKeySequence(presses[0]);
    case 2: return QKeySequence(presses[0], presses[1]);
    case 3: return QKeySequence(presses[0], presses[1], presses[2]);
    default: return QKeySequence(presses[0], presses[1], presses[2], presses[3]);
  }
}

}  // namespace app
