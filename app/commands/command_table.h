#pragma once

#include <QMetaMethod>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "app/commands/command_definition.h"
#include "app/commands/command_state.h"
#include "app/commands/key_text.h"

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;
class QToolButton;

namespace app {

class Prompts;

// The window's commands made from their table: an action per command (named
// by its id, on the window so its keys act anywhere in it), the menus on the
// menu bar, the sheet's popup and the toolbar images. Every command runs the
// window's slot "<id>Click" inside the error guard, or says in the status bar
// what it needs; after each, and whenever Refresh is called, every command is
// enabled and every switch checked as its conditions say of the window's state.
class CommandTable : public QObject {
  Q_OBJECT

 public:
  using StateSource = std::function<CommandState()>;

  // Throws std::logic_error when the window lacks a command's slot.
  CommandTable(std::span<const CommandDefinition> definitions, QMainWindow& window, QToolBar& toolbar, Prompts& prompts,
               StateSource state);

  std::span<const CommandDefinition> Definitions() const { return definitions_; }
  // The rows that are commands, in table order.
  std::vector<const CommandDefinition*> Commands() const;
  // The command's own action; null for an unknown id.
  QAction* Action(const QString& id) const;
  QMenu* Menu(const QString& name) const;
  QToolButton* Image(const QString& name) const;
  // Where the command is found, in the interface language: "编辑",
  // "文件 → 另存为逐字格式…", or the sheet's popup.
  QString MenuPath(const CommandDefinition& command) const;
  // The caption as shown, without its "&" marks and "(&U)" accelerators.
  static QString PlainCaption(const char* caption);

  Keys DefaultKeys(const QString& id) const;
  Keys CurrentKeys(const QString& id) const;
  // Gives the command these keys (its hints follow); the caller keeps keys
  // unique across commands.
  void SetKeys(const QString& id, const Keys& keys);
  // The command already holding key, other than except; empty when none.
  QString Holder(const QKeySequence& key, const QString& except = {}) const;

  void Refresh();

 signals:
  void KeysChanged();

 private:
  struct Command {
    const CommandDefinition* definition = nullptr;
    QMetaMethod handler;
    QAction* action = nullptr;
    std::vector<QAction*> popup_entries;
    QToolButton* image = nullptr;
  };

  void AddMenu(const CommandDefinition& definition);
  void AddSeparator(const CommandDefinition& definition);
  void AddCommand(const CommandDefinition& definition);
  QAction* NewAction(const CommandDefinition& definition, const char* name, Command& command);
  void AddImages();
  void AddImage(Command& command);
  void ShowKeysInHint(Command& command);
  void Run(Command& command);
  void SayNoSong() const;

  std::span<const CommandDefinition> definitions_;
  QMainWindow& window_;
  QToolBar& toolbar_;
  Prompts& prompts_;
  StateSource state_;
  std::map<QString, QMenu*> menus_;
  std::map<QString, Command> commands_;
};

}  // namespace app
