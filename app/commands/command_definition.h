#pragma once

#include <optional>
#include <span>

#include "app/base/window_icons.h"
#include "app/commands/command_state.h"

namespace app {

enum class EntryKind { kCommand, kSubmenu, kSeparator };

// Where a command shows in the sheet's popup menu: the popup itself
// (kPopupMenu) or one of its submenus. name is the popup entry's own object
// name; without one the command's own action goes into the popup.
struct PopupPlace {
  const char* menu = nullptr;
  const char* name = nullptr;
};

// A toolbar image for the command; its hint ends with the command's first key.
struct ToolbarImage {
  const char* name = nullptr;
  int position = 0;  // left to right from 0
  WindowIcon icon = WindowIcon::kNote;
  int width = 0;
  const char* hint = nullptr;  // source text in the "Commands" context
};

// One row of the window's command table. Rows in table order lay out the
// menus: a row goes to the end of its menu (and of its popup menu).
//
// A command runs the window's slot named "<id>Click" inside the error guard,
// when `enabled` and `needs` hold; `checked`, when given, makes it a switch
// showing whether that condition holds. Submenus and separators have no keys
// and run nothing.
struct CommandDefinition {
  EntryKind kind = EntryKind::kCommand;
  // The object name: the form's own name for the commands the program always
  // had (N13 for Add tag), a descriptive one for the rest. Keys are stored
  // under it.
  const char* id = nullptr;
  // A source text in the "Commands" context, shown in the interface language.
  const char* caption = nullptr;
  // The default keys in Qt's portable text, ", " between keys.
  const char* keys = "";
  // The object name of the menu it is in; a submenu without one sits on the
  // menu bar, a command without one only in the popup.
  const char* menu = nullptr;
  PopupPlace popup = {};
  ToolbarImage image = {};
  Condition enabled = Condition::kAlways;
  // What the command needs to act. Unlike `enabled` it leaves the command
  // enabled: without it the command runs nothing and says why in the status
  // bar. For keys pressed while timing (F2 with no song), where a greyed-out
  // entry would be a key that silently does nothing. Only the song's
  // conditions have words.
  Condition needs = Condition::kAlways;
  std::optional<Condition> checked = std::nullopt;
  // Switches of one menu marked exclusive show as radio items (one of them on).
  bool exclusive = false;
};

// The name of the sheet's popup menu.
inline constexpr char kPopupMenu[] = "PopupMenu1";
// The command that loads a song, named to a user who needs one.
inline constexpr char kLoadSongCommand[] = "MP31";

// Every menu, submenu, separator and command of the window, in menu order.
std::span<const CommandDefinition> WindowCommands();

}  // namespace app
