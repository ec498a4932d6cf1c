/*
 * Builds actions, menus and toolbar images from the command rows and runs the commands behind
 * them. Construction walks the rows once, then adds the images, then sets the enabled and checked
 * states. A click, key or menu entry ends in Run, which tests the command's need, invokes the
 * window's slot inside the guard and refreshes everything. Actions and buttons refer to entries of
 * commands_, and those entries point into the rows, so the rows must outlive the table and the
 * entries must not move.
 */
#include "app/commands/command_table.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <stdexcept>

#include "app/commands/command_guard.h"
#include "app/language/retranslation.h"

namespace app {
namespace {

// QT_TRANSLATE_NOOP below repeats this as a literal because the extraction tool reads source text;
// the two must match or the lookup finds no translation.
constexpr char kContext[] = "Commands";
constexpr int kImageHeight = 32;
// As long as the timing tools' notices show.
constexpr int kNoticeMs = 4000;

QString Translated(const char* source) { return QCoreApplication::translate(kContext, source); }

// The id "MP31" looks up "MP31Click()". The lookup goes through the meta-object, so the handler
// must be a slot or invokable method without parameters. Throwing here makes a missing one stop
// construction instead of failing at the first key press.
QMetaMethod HandlerOf(const QObject& window, const char* id) {
  const QByteArray signature = QByteArray(id) + "Click()";
  const int index = window.metaObject()->indexOfMethod(signature.constData());
  if (index < 0) throw std::logic_error("the window has no slot " + signature.toStdString());
  return window.metaObject()->method(index);
}

}  // namespace

CommandTable::CommandTable(std::span<const CommandDefinition> definitions, QMainWindow& window, QToolBar& toolbar,
                           Prompts& prompts, StateSource state)
    : QObject(&window), definitions_(definitions), window_(window), toolbar_(toolbar), prompts_(prompts),
      state_(std::move(state)) {
  // The popup is registered before the rows are read, because rows name it as their menu and look
  // it up at once.
  auto* popup = new QMenu(&window);
  popup->setObjectName(kPopupMenu);
  menus_[kPopupMenu] = popup;
  for (const CommandDefinition& definition : definitions_) {
    switch (definition.kind) {
      case EntryKind::kSubmenu: AddMenu(definition); break;
      case EntryKind::kSeparator: AddSeparator(definition); break;
      case EntryKind::kCommand: AddCommand(definition); break;
    }
  }
  AddImages();
  // Calls the state source already during construction, so the window must be able to report its
  // state by then.
  Refresh();
}

std::vector<const CommandDefinition*> CommandTable::Commands() const {
  std::vector<const CommandDefinition*> commands;
  for (const CommandDefinition& definition : definitions_) {
    if (definition.kind == EntryKind::kCommand) commands.push_back(&definition);
  }
  return commands;
}

QAction* CommandTable::Action(const QString& id) const {
  const auto found = commands_.find(id);
  return found == commands_.end() ? nullptr : found->second.action;
}

QMenu* CommandTable::Menu(const QString& name) const {
  const auto found = menus_.find(name);
  return found == menus_.end() ? nullptr : found->second;
}

// Searches by the image's object name, which is separate from the command id that keys the map.
QToolButton* CommandTable::Image(const QString& name) const {
  for (const auto& [id, command] : commands_) {
    if (command.image != nullptr && command.image->objectName() == name) return command.image;
  }
  return nullptr;
}

QString CommandTable::PlainCaption(const char* caption) {
  static const QRegularExpression accelerator(QStringLiteral("\\(&.\\)$"));
  QString text = Translated(caption);
  // The bracketed form goes first, while its "&" is still there to match: "Open(&O)" becomes
  // "Open", and "&Open" loses only its mark.
  text.remove(accelerator);
  return text.remove(QLatin1Char('&'));
}

// Climbs from the command's menu to the menu bar, putting each caption in front of the last. A
// command in "Export" under "File" gives "Export", then "File → Export". A command without a menu
// leaves the path empty and gets the popup's text.
QString CommandTable::MenuPath(const CommandDefinition& command) const {
  QStringList path;
  for (const char* menu = command.menu; menu != nullptr;) {
    const CommandDefinition* parent = nullptr;
    for (const CommandDefinition& definition : definitions_) {
      // Compares the characters, since equal names in the table may be different pointers.
      if (definition.kind == EntryKind::kSubmenu && qstrcmp(definition.id, menu) == 0) parent = &definition;
    }
    if (parent == nullptr) break;
    path.prepend(PlainCaption(parent->caption));
    menu = parent->menu;
  }
  if (path.isEmpty()) return QCoreApplication::translate("Commands", "歌词右键菜单");
  return path.join(QStringLiteral(" → "));
}

Keys CommandTable::DefaultKeys(const QString& id) const {
  const auto found = commands_.find(id);
  if (found == commands_.end()) return {};
  // AddCommand has already refused unreadable default keys, so the fallback does not hide a bad
  // row.
  return KeysFromText(QString::fromLatin1(found->second.definition->keys)).value_or(Keys());
}

Keys CommandTable::CurrentKeys(const QString& id) const {
  const QAction* action = Action(id);
  return action == nullptr ? Keys() : action->shortcuts();
}

void CommandTable::SetKeys(const QString& id, const Keys& keys) {
  const auto found = commands_.find(id);
  if (found == commands_.end()) return;
  found->second.action->setShortcuts(keys);
  // The hint is updated before the signal, so listeners find action and hint in agreement.
  ShowKeysInHint(found->second);
  emit KeysChanged();
}

// Passing the command's own id as except lets it keep a key it already has.
QString CommandTable::Holder(const QKeySequence& key, const QString& except) const {
  for (const auto& [id, command] : commands_) {
    if (id != except && command.action->shortcuts().contains(key)) return id;
  }
  return {};
}

void CommandTable::Refresh() {
  // Read once, so all commands are judged by the same snapshot.
  const CommandState state = state_();
  for (auto& [id, command] : commands_) {
    const bool enabled = Holds(command.definition->enabled, state);
    command.action->setEnabled(enabled);
    for (QAction* entry : command.popup_entries) entry->setEnabled(enabled);
    if (command.image != nullptr) command.image->setEnabled(enabled);
    // setChecked emits toggled but not triggered, so showing a switch's state does not run its
    // command.
    if (command.definition->checked) command.action->setChecked(Holds(*command.definition->checked, state));
  }
}

// A submenu without a parent goes on the menu bar; the popup is made first.
void CommandTable::AddMenu(const CommandDefinition& definition) {
  // A parent must stand earlier in the table: a name not yet registered gives null, and the
  // submenu lands on the menu bar.
  QMenu* parent = definition.menu == nullptr ? nullptr : Menu(definition.menu);
  QMenu* menu = parent == nullptr ? window_.menuBar()->addMenu(QString()) : parent->addMenu(QString());
  Translate(menu, "title", kContext, definition.caption);
  menu->setObjectName(definition.id);
  menu->menuAction()->setObjectName(definition.id);
  menus_[definition.id] = menu;
}

void CommandTable::AddSeparator(const CommandDefinition& definition) {
  // A separator can stand in a menu, in the popup or in both; each menu it names must exist by
  // now.
  if (definition.menu != nullptr) Menu(definition.menu)->addSeparator()->setObjectName(definition.id);
  if (definition.popup.menu != nullptr) Menu(definition.popup.menu)->addSeparator()->setObjectName(definition.popup.name);
}

void CommandTable::AddCommand(const CommandDefinition& definition) {
  // The lambdas made below keep this reference. A std::map does not move its entries when others
  // are added; a vector could. Ids must be unique, since a repeated one would reuse the entry.
  Command& command = commands_[definition.id];
  command.definition = &definition;
  command.handler = HandlerOf(window_, definition.id);
  command.action = NewAction(definition, definition.id, command);
  // Empty text passes as a command without keys; only text that cannot be read throws.
  if (!KeysFromText(QString::fromLatin1(definition.keys))) {
    throw std::logic_error(std::string("unreadable default keys of ") + definition.id);
  }
  // SayNoSong is the only explanation Run can give, so a need not about the song is refused here.
  if (definition.needs != Condition::kAlways && !IsAboutTheSong(definition.needs)) {
    throw std::logic_error(std::string("no words for what ") + definition.id + " needs");
  }
  // DefaultKeys finds the row through commands_, so the entry's definition must be set first.
  command.action->setShortcuts(DefaultKeys(definition.id));
  command.action->setCheckable(definition.checked.has_value());
  if (definition.exclusive) {
    // The first exclusive row creates the group as a child of its menu, and later rows of that
    // menu find it there. An exclusive row therefore needs a menu.
    auto* group = Menu(definition.menu)->findChild<QActionGroup*>();
    if (group == nullptr) group = new QActionGroup(Menu(definition.menu));
    group->addAction(command.action);
  }
  // Attached to the window as well, so the keys work for a command that is only in the popup.
  window_.addAction(command.action);
  if (definition.menu != nullptr) Menu(definition.menu)->addAction(command.action);
  if (definition.popup.menu != nullptr) {
    // A named popup entry is a second action that runs the same command. It gets no keys, because
    // two actions with one shortcut would make it ambiguous to Qt.
    QAction* entry = definition.popup.name == nullptr ? command.action : NewAction(definition, definition.popup.name, command);
    if (entry != command.action) command.popup_entries.push_back(entry);
    Menu(definition.popup.menu)->addAction(entry);
  }
}

QAction* CommandTable::NewAction(const CommandDefinition& definition, const char* name, Command& command) {
  auto* action = new QAction(&window_);
  Translate(action, "text", kContext, definition.caption);
  action->setObjectName(name);
  connect(action, &QAction::triggered, this, [this, &command] { Run(command); });
  return action;
}

void CommandTable::AddImages() {
  std::vector<Command*> with_images;
  for (auto& [id, command] : commands_) {
    if (command.definition->image.name != nullptr) with_images.push_back(&command);
  }
  // The map is ordered by id, so the left-to-right order has to come from the positions.
  std::ranges::sort(with_images, {}, [](const Command* command) { return command->definition->image.position; });
  for (Command* command : with_images) AddImage(*command);
}

// The images take no focus, so a click leaves it where it was (Delete tag's
// Down key goes to that control).
void CommandTable::AddImage(Command& command) {
  const CommandDefinition& definition = *command.definition;
  auto* button = new QToolButton(&toolbar_);
  button->setObjectName(definition.image.name);
  button->setIcon(IconFor(definition.image.icon));
  button->setIconSize(QSize(kImageHeight, kImageHeight));
  button->setFixedSize(definition.image.width, kImageHeight);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  connect(button, &QToolButton::clicked, this, [this, &command] { Run(command); });
  toolbar_.addWidget(button);
  command.image = button;
  ShowKeysInHint(command);
}

void CommandTable::ShowKeysInHint(Command& command) {
  // SetKeys calls this for commands without an image too.
  if (command.image == nullptr) return;
  const Keys keys = command.action->shortcuts();
  // Only the first key is shown: "F10, Ctrl+K" gives " (F10)", and no keys give no suffix.
  const QString suffix =
      keys.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(keys.front().toString(QKeySequence::NativeText));
  Translate(command.image, "toolTip", kContext, command.definition->image.hint, suffix);
}

// Qt may have flipped a switch's check before the handler decides; the
// refresh shows what the handler made of it.
void CommandTable::Run(Command& command) {
  // The need is tested against the state at this moment, not the one from the last refresh.
  if (Holds(command.definition->needs, state_())) {
    // On the window's own thread the slot is called directly, so its exceptions come back through
    // the guard.
    RunGuarded(prompts_, [this, &command] { command.handler.invoke(&window_); });
  } else {
    SayNoSong();
  }
  // Also runs after a failed or refused command, which may have left a switch flipped.
  Refresh();
}

// Names the key that loads one, as the user has it now.
void CommandTable::SayNoSong() const {
  const Keys keys = CurrentKeys(kLoadSongCommand);
  const QString key =
      keys.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(keys.front().toString(QKeySequence::NativeText));
  // Without a key, %1 is replaced by nothing.
  window_.statusBar()->showMessage(Translated(QT_TRANSLATE_NOOP("Commands", "没有载入歌曲：请先载入音乐%1")).arg(key),
                                   kNoticeMs);
}

}  // namespace app
