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

constexpr char kContext[] = "Commands";
constexpr int kImageHeight = 32;
// As long as the timing tools' notices show.
constexpr int kNoticeMs = 4000;

QString Translated(const char* source) { return QCoreApplication::translate(kContext, source); }

QMetaMethod HandlerOf(const QObject& window, const char* id) {
  const QByteArray signature = QByteArray(id) + "Click()";
  const int index = window.metaObject()->indexOfMethod(signature.constData());
  if (index < 0) throw std::logic_error("the window has no slot " + signature.toStdString());
  return window.metaObject()->method(index);
}

}  // namespace

CommandTable::CommandTable(std::span<const CommandSpec> specs, QMainWindow& window, QToolBar& toolbar,
                           Prompts& prompts, StateSource state)
    : QObject(&window), specs_(specs), window_(window), toolbar_(toolbar), prompts_(prompts),
      state_(std::move(state)) {
  auto* popup = new QMenu(&window);
  popup->setObjectName(kPopupMenu);
  menus_[kPopupMenu] = popup;
  for (const CommandSpec& spec : specs_) {
    switch (spec.kind) {
      case EntryKind::kSubmenu: AddMenu(spec); break;
      case EntryKind::kSeparator: AddSeparator(spec); break;
      case EntryKind::kCommand: AddCommand(spec); break;
    }
  }
  AddImages();
  Refresh();
}

std::vector<const CommandSpec*> CommandTable::Commands() const {
  std::vector<const CommandSpec*> commands;
  for (const CommandSpec& spec : specs_) {
    if (spec.kind == EntryKind::kCommand) commands.push_back(&spec);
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

QToolButton* CommandTable::Image(const QString& name) const {
  for (const auto& [id, command] : commands_) {
    if (command.image != nullptr && command.image->objectName() == name) return command.image;
  }
  return nullptr;
}

QString CommandTable::PlainCaption(const char* caption) {
  static const QRegularExpression accelerator(QStringLiteral("\\(&.\\)$"));
  QString text = Translated(caption);
  text.remove(accelerator);
  return text.remove(QLatin1Char('&'));
}

QString CommandTable::MenuPath(const CommandSpec& command) const {
  QStringList path;
  for (const char* menu = command.menu; menu != nullptr;) {
    const CommandSpec* parent = nullptr;
    for (const CommandSpec& spec : specs_) {
      if (spec.kind == EntryKind::kSubmenu && qstrcmp(spec.id, menu) == 0) parent = &spec;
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
  return KeysFromText(QString::fromLatin1(found->second.spec->keys)).value_or(Keys());
}

Keys CommandTable::CurrentKeys(const QString& id) const {
  const QAction* action = Action(id);
  return action == nullptr ? Keys() : action->shortcuts();
}

void CommandTable::SetKeys(const QString& id, const Keys& keys) {
  const auto found = commands_.find(id);
  if (found == commands_.end()) return;
  found->second.action->setShortcuts(keys);
  ShowKeysInHint(found->second);
  emit KeysChanged();
}

QString CommandTable::Holder(const QKeySequence& key, const QString& except) const {
  for (const auto& [id, command] : commands_) {
    if (id != except && command.action->shortcuts().contains(key)) return id;
  }
  return {};
}

void CommandTable::Refresh() {
  const CommandState state = state_();
  for (auto& [id, command] : commands_) {
    const bool enabled = Holds(command.spec->enabled, state);
    command.action->setEnabled(enabled);
    for (QAction* entry : command.popup_entries) entry->setEnabled(enabled);
    if (command.image != nullptr) command.image->setEnabled(enabled);
    if (command.spec->checked) command.action->setChecked(Holds(*command.spec->checked, state));
  }
}

// A submenu without a parent goes on the menu bar; the popup is made first.
void CommandTable::AddMenu(const CommandSpec& spec) {
  QMenu* parent = spec.menu == nullptr ? nullptr : Menu(spec.menu);
  QMenu* menu = parent == nullptr ? window_.menuBar()->addMenu(QString()) : parent->addMenu(QString());
  Translate(menu, "title", kContext, spec.caption);
  menu->setObjectName(spec.id);
  menu->menuAction()->setObjectName(spec.id);
  menus_[spec.id] = menu;
}

void CommandTable::AddSeparator(const CommandSpec& spec) {
  if (spec.menu != nullptr) Menu(spec.menu)->addSeparator()->setObjectName(spec.id);
  if (spec.popup.menu != nullptr) Menu(spec.popup.menu)->addSeparator()->setObjectName(spec.popup.name);
}

void CommandTable::AddCommand(const CommandSpec& spec) {
  Command& command = commands_[spec.id];
  command.spec = &spec;
  command.handler = HandlerOf(window_, spec.id);
  command.action = NewAction(spec, spec.id, command);
  if (!KeysFromText(QString::fromLatin1(spec.keys))) {
    throw std::logic_error(std::string("unreadable default keys of ") + spec.id);
  }
  if (spec.needs != Condition::kAlways && !IsAboutTheSong(spec.needs)) {
    throw std::logic_error(std::string("no words for what ") + spec.id + " needs");
  }
  command.action->setShortcuts(DefaultKeys(spec.id));
  command.action->setCheckable(spec.checked.has_value());
  if (spec.exclusive) {
    auto* group = Menu(spec.menu)->findChild<QActionGroup*>();
    if (group == nullptr) group = new QActionGroup(Menu(spec.menu));
    group->addAction(command.action);
  }
  window_.addAction(command.action);
  if (spec.menu != nullptr) Menu(spec.menu)->addAction(command.action);
  if (spec.popup.menu != nullptr) {
    QAction* entry = spec.popup.name == nullptr ? command.action : NewAction(spec, spec.popup.name, command);
    if (entry != command.action) command.popup_entries.push_back(entry);
    Menu(spec.popup.menu)->addAction(entry);
  }
}

QAction* CommandTable::NewAction(const CommandSpec& spec, const char* name, Command& command) {
  auto* action = new QAction(&window_);
  Translate(action, "text", kContext, spec.caption);
  action->setObjectName(name);
  connect(action, &QAction::triggered, this, [this, &command] { Run(command); });
  return action;
}

void CommandTable::AddImages() {
  std::vector<Command*> with_images;
  for (auto& [id, command] : commands_) {
    if (command.spec->image.name != nullptr) with_images.push_back(&command);
  }
  std::ranges::sort(with_images, {}, [](const Command* command) { return command->spec->image.position; });
  for (Command* command : with_images) AddImage(*command);
}

// The images take no focus, so a click leaves it where it was (Delete tag's
// Down key goes to that control).
void CommandTable::AddImage(Command& command) {
  const CommandSpec& spec = *command.spec;
  auto* button = new QToolButton(&toolbar_);
  button->setObjectName(spec.image.name);
  button->setIcon(IconFor(spec.image.icon));
  button->setIconSize(QSize(kImageHeight, kImageHeight));
  button->setFixedSize(spec.image.width, kImageHeight);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  connect(button, &QToolButton::clicked, this, [this, &command] { Run(command); });
  toolbar_.addWidget(button);
  command.image = button;
  ShowKeysInHint(command);
}

void CommandTable::ShowKeysInHint(Command& command) {
  if (command.image == nullptr) return;
  const Keys keys = command.action->shortcuts();
  const QString suffix =
      keys.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(keys.front().toString(QKeySequence::NativeText));
  Translate(command.image, "toolTip", kContext, command.spec->image.hint, suffix);
}

// Qt may have flipped a switch's check before the handler decides; the
// refresh shows what the handler made of it.
void CommandTable::Run(Command& command) {
  if (Holds(command.spec->needs, state_())) {
    RunGuarded(prompts_, [this, &command] { command.handler.invoke(&window_); });
  } else {
    SayNoSong();
  }
  Refresh();
}

// Names the key that loads one, as the user has it now.
void CommandTable::SayNoSong() const {
  const Keys keys = CurrentKeys(kLoadSongCommand);
  const QString key =
      keys.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(keys.front().toString(QKeySequence::NativeText));
  window_.statusBar()->showMessage(Translated(QT_TRANSLATE_NOOP("Commands", "没有载入歌曲：请先载入音乐%1")).arg(key),
                                   kNoticeMs);
}

}  // namespace app
