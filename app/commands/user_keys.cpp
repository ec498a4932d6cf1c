#include "app/commands/user_keys.h"

#include <QCoreApplication>
#include <QMap>

#include <map>

#include "app/base/settings.h"
#include "app/commands/command_table.h"

namespace app {
namespace {

const QString kGroup = QStringLiteral("shortcuts");

QString KeyOf(const QString& id) { return kGroup + QLatin1Char('/') + id; }

}  // namespace

UserKeys::UserKeys(Settings& settings, CommandTable& table) : settings_(settings), table_(table) { Load(); }

QString UserKeys::Problem() const {
  if (unused_.isEmpty()) return {};
  return QCoreApplication::translate("UserKeys", "设置文件中的这些快捷键未被采用：%1")
      .arg(unused_.join(QStringLiteral("; ")));
}

void UserKeys::Set(const QString& id, const Keys& keys) {
  table_.SetKeys(id, keys);
  if (keys == table_.DefaultKeys(id)) {
    settings_.Remove(KeyOf(id));
  } else {
    settings_.SetText(KeyOf(id), KeysText(keys));
  }
}

void UserKeys::ResetAll() {
  for (const CommandDefinition* command : table_.Commands()) Set(command->id, table_.DefaultKeys(command->id));
}

// A key two commands would hold stays with the one that has it by default, or
// else with the first in the table: Qt fires neither of two commands on one
// key.
void UserKeys::Load() {
  const QMap<QString, QString> stored = settings_.Group(kGroup);
  std::map<QString, Keys> chosen;
  for (auto entry = stored.cbegin(); entry != stored.cend(); ++entry) {
    const std::optional<Keys> keys = KeysFromText(entry.value());
    if (table_.Action(entry.key()) == nullptr || !keys) {
      unused_ << entry.key() + QLatin1Char('=') + entry.value();
    } else {
      chosen[entry.key()] = *keys;
    }
  }
  std::map<QKeySequence, QString> holders;
  for (const CommandDefinition* command : table_.Commands()) {
    if (!chosen.contains(command->id)) {
      for (const QKeySequence& key : table_.DefaultKeys(command->id)) holders.emplace(key, command->id);
    }
  }
  for (const CommandDefinition* command : table_.Commands()) {
    const auto found = chosen.find(command->id);
    if (found == chosen.end()) continue;
    Keys kept;
    for (const QKeySequence& key : found->second) {
      if (holders.emplace(key, command->id).second) {
        kept << key;
      } else {
        unused_ << command->id + QLatin1Char('=') + key.toString(QKeySequence::PortableText);
      }
    }
    // An entry none of whose keys could be used is ignored as a whole.
    if (kept.isEmpty() && !found->second.isEmpty()) {
      for (const QKeySequence& key : table_.DefaultKeys(command->id)) {
        if (holders.emplace(key, command->id).second) kept << key;
      }
    }
    table_.SetKeys(command->id, kept);
  }
}

}  // namespace app
