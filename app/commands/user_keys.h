#pragma once

#include <QString>
#include <QStringList>

#include "app/commands/key_text.h"

namespace app {

class CommandTable;
class Settings;

// The keys the user chose, kept in the settings file as [shortcuts] entries
// "id=key text" (see key_text.h): only commands whose keys differ from their
// defaults have one, so a user can also write them by hand.
class UserKeys {
 public:
  // Gives the table's commands the stored keys. An entry naming no command, a
  // key text Qt cannot read, or a key another command keeps is not used and
  // is named by Problem(). settings and table outlive this.
  UserKeys(Settings& settings, CommandTable& table);

  // One line for the status bar, in the interface language; empty when every
  // entry was used.
  QString Problem() const;

  // Gives the command these keys and remembers them; the caller keeps keys
  // unique across commands.
  void Set(const QString& id, const Keys& keys);
  void ResetAll();

 private:
  void Load();

  Settings& settings_;
  CommandTable& table_;
  QStringList unused_;
};

}  // namespace app
