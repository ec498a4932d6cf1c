// The form's layout and command table: every entry with its caption and
// default keys as the program always had them, every shortcut reaching its
// command from anywhere in the window, and commands enabled as the window's
// state allows.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <fstream>
#include <map>

#include "app/commands/command_definition.h"
#include "tests/app/window_fixture.h"
#include "tests/app/window_controls.h"

namespace app_test {
namespace {

// One expected action: its object name, its exact caption with the & of the mnemonic, and its
// first key in Qt's portable text, where "" means that no key is set.
struct Entry {
  const char* name;
  const char* caption;
  const char* shortcut;
};

// Top-level menus and submenus are found by name like commands, so they have rows too. Where a
// caption occurs twice, one entry alone carries the key: N10 copies on Ctrl+C, while C1 with the
// same caption has "", because a second action on that key would make it ambiguous.
constexpr Entry kEntries[] = {
    {"N2", "新建", "Ctrl+N"},           {"LRC1", "载入_LRC...", "Ctrl+O"},
    {"MP31", "载入_MP3...", "Ctrl+M"},  {"N4", "保存...", "Ctrl+S"},
    {"N6", "退出(&x)", ""},             {"N8", "撤销(&U)", "Ctrl+Z"},
    {"N10", "复制(&C)", "Ctrl+C"},      {"T1", "剪切(&T)", "Ctrl+X"},
    {"V1", "粘贴(&V)", "Ctrl+V"},       {"A1", "全选(&A)", "Ctrl+A"},
    {"N13", "添加标签", "F2"},          {"N14", "删除标签", "F3"},
    {"N15", "清除所有标签", "F4"},      {"N17", "简体中文>>繁体中文", ""},
    {"N18", "繁体中文>>简体中文", ""},  {"N28", "语言", ""},
    {"N29", "简体中文", ""},            {"N30", "繁体中文", ""},
    {"English1", "English", ""},        {"N20", "播放", "Ctrl+Alt+P"},
    {"N21", "停止", "Ctrl+Alt+S"},      {"N10001", "快进3秒", "F5"},
    {"N10002", "快退3秒", "F6"},        {"N24", "测试同步", "F9"},
    {"Y1", "关于(&Y)", ""},             {"Q1", "联系作者...", ""},
    {"N1", "文件(&F)", ""},             {"N7", "编辑(&E)", ""},
    {"N16", "编码(&G)", ""},            {"N19", "媒体(&M)", ""},
    {"N25", "帮助(&H)", ""},            {"N31", "撤销(&U)", ""},
    {"C1", "复制(&C)", ""},             {"T2", "剪切(&T)", ""},
    {"V2", "粘贴(&V)", ""},             {"N40", "当前日期和时间", ""},
    {"A2", "全选(&A)", ""},             {"N35", "媒体", ""},
    {"N36", "播放", ""},                {"N37", "停止", ""},
    {"N38", "快进3秒", ""},             {"N39", "快退3秒", ""},
};

// The timing commands, each in its menu.
struct MenuEntry {
  // Object name of the QMenu whose actions must include the entry.
  const char* menu;
  Entry entry;
};

// Captions are compared character by character: 平移时间… ends in the single ellipsis character,
// unlike the three dots of 载入_LRC... in the table above.
constexpr MenuEntry kTimingEntries[] = {
    {"N7", {"ReStamp", "重新打标签", "Shift+F2"}},
    {"N7", {"NudgeEarlier", "提前0.1秒", "Alt+Left"}},
    {"N7", {"NudgeLater", "推后0.1秒", "Alt+Right"}},
    {"N7", {"NudgeEarlierFine", "提前0.01秒", "Alt+Shift+Left"}},
    {"N7", {"NudgeLaterFine", "推后0.01秒", "Alt+Shift+Right"}},
    {"N7", {"ShiftTimes", "平移时间…", "Ctrl+T"}},
    {"N7", {"SortByTime", "按时间排序", ""}},
    {"N19", {"ReplayLine", "重播本行", "F7"}},
    {"N19", {"ReplayLineAbove", "重播上一行", "Shift+F7"}},
    {"N19", {"SpeedDown", "减速", "Alt+Down"}},
    {"N19", {"SpeedUp", "加速", "Alt+Up"}},
    {"N19", {"NormalSpeed", "正常速度", "Alt+0"}},
};

using CommandTableTest = WindowTest;

// Two commands on one key would both go deaf: Qt fires neither.
TEST_F(CommandTableTest, EveryCommandSitsInItsMenusOnKeysNoOtherHolds) {
  // Maps each key's text to the id of the command that claimed it first, across all menus. A
  // second claim leaves the map unchanged, and emplace hands back the first holder, so the failure
  // can name it.
  std::map<QString, QString> holders;
  for (const app::CommandDefinition& definition : app::WindowCommands()) {
    if (definition.kind != app::EntryKind::kCommand) continue;
    SCOPED_TRACE(definition.id);
    QAction* action = Action(definition.id);
    ASSERT_NE(action, nullptr);
    if (definition.menu != nullptr) {
      EXPECT_TRUE(form_->findChild<QMenu*>(definition.menu)->actions().contains(action));
    }
    if (definition.popup.menu != nullptr) {
      // A popup entry may go by a name of its own; without one it is looked up under the command's
      // id. Either way its caption must equal that of the main action.
      const QString name = definition.popup.name != nullptr ? definition.popup.name : definition.id;
      const QList<QAction*> entries = form_->findChild<QMenu*>(definition.popup.menu)->actions();
      const auto entry = std::ranges::find(entries, name, &QObject::objectName);
      ASSERT_NE(entry, entries.end());
      EXPECT_EQ((*entry)->text(), action->text());
    }
    // Goes through shortcuts(), not shortcut(), since a command can hold several keys and a clash
    // on the second is as bad as one on the first.
    for (const QKeySequence& key : action->shortcuts()) {
      const auto [holder, added] = holders.emplace(key.toString(), definition.id);
      EXPECT_TRUE(added) << key.toString().toStdString() << " is held by " << holder->second.toStdString();
    }
  }
}

// Without a song the transport's commands are off, their images too; the
// timing keys stay live, change nothing and say what is missing (word mode
// lets F3 take inline tags off without one). A song that fails to load while
// the preview is on leaves F9 able to end it.
TEST_F(CommandTableTest, SongCommandsWaitForASongOrSayWhy) {
  const std::vector<const char*> greyed = {"N20", "N21", "N10001", "N10002", "N36", "N37", "N38", "N39"};
  const std::vector<const char*> saying = {"N13", "ReStamp", "N14", "ReplayLine", "ReplayLineAbove", "N24"};
  // The status bar is cleared before the trigger, so a message left by the previous command cannot
  // pass for this one's.
  const auto says_why = [this](const char* id) {
    StatusBar(*form_)->clearMessage();
    Action(id)->trigger();
    return StatusBar(*form_)->currentMessage() == "没有载入歌曲：请先载入音乐 (Ctrl+M)";
  };
  // One line has a tag and one has none, so a stamp or a tag removal that went through without a
  // song would show in the comparison of the lines below.
  SetSheet("[00:01.00]一\n二");
  for (const char* id : greyed) EXPECT_FALSE(Action(id)->isEnabled()) << id;
  EXPECT_FALSE(Image("Image1")->isEnabled());
  for (const char* id : saying) {
    EXPECT_TRUE(Action(id)->isEnabled()) << id;
    EXPECT_TRUE(says_why(id)) << id;
  }
  EXPECT_TRUE(Image("Image4")->isEnabled());
  EXPECT_EQ(SheetLines(), (QStringList{"[00:01.00]一", "二"}));
  EXPECT_FALSE(form_->PreviewOn());

  // F8 turns word mode on and the second F8 turns it off again. In between only N14 loses its
  // message; N13 still needs a song.
  Press(Qt::Key_F8);
  EXPECT_FALSE(says_why("N14"));
  EXPECT_TRUE(says_why("N13"));
  Press(Qt::Key_F8);

  LoadSong(TestSong());
  for (const char* id : greyed) EXPECT_TRUE(Action(id)->isEnabled()) << id;
  EXPECT_TRUE(Image("Image1")->isEnabled());
  Press(Qt::Key_F9);
  ASSERT_TRUE(form_->PreviewOn());

  const std::filesystem::path broken = TempPath("broken.mp3");
  // The stream is a temporary, closed at the end of this statement, so the text is on disk before
  // the load reads it.
  std::ofstream(broken) << "not a song";
  prompts_->open_answers.push_back(QString::fromStdString(broken.string()));
  Action("MP31")->trigger();
  // The failed load is reported once and also ends the use of the song loaded before it: N20 goes
  // grey again although TestSong() had enabled it.
  ASSERT_EQ(prompts_->errors.size(), 1U);
  EXPECT_FALSE(Action("N20")->isEnabled());
  // F9 must still work here, as the preview is on with no song. Once it is off, N24 is unchecked
  // and a new attempt to start it only gives the message.
  Press(Qt::Key_F9);
  EXPECT_FALSE(form_->PreviewOn());
  EXPECT_FALSE(Action("N24")->isChecked());
  EXPECT_TRUE(says_why("N24"));
}

TEST_F(CommandTableTest, EveryEntryHasItsCaptionAndShortcut) {
  for (const Entry& entry : kEntries) {
    SCOPED_TRACE(entry.name);
    const auto* action = form_->findChild<QAction*>(entry.name);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), QString::fromUtf8(entry.caption));
    // Portable text reads the same in any interface language. shortcut() gives the first key only;
    // an action without keys gives "", which matches the empty entries of the table.
    EXPECT_EQ(action->shortcut().toString(QKeySequence::PortableText), QString::fromUtf8(entry.shortcut));
  }
}

TEST_F(CommandTableTest, TimingCommandsSitInTheirMenusWithTheirShortcuts) {
  for (const MenuEntry& timing : kTimingEntries) {
    SCOPED_TRACE(timing.entry.name);
    const auto* action = form_->findChild<QAction*>(timing.entry.name);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), QString::fromUtf8(timing.entry.caption));
    EXPECT_EQ(action->shortcut().toString(QKeySequence::PortableText), QString::fromUtf8(timing.entry.shortcut));
    EXPECT_TRUE(form_->findChild<QMenu*>(timing.menu)->actions().contains(action));
  }
}

TEST_F(CommandTableTest, ToolbarImagesInOrderWithTheirHints) {
  // The whole vectors are compared, so a button that is missing, added or moved fails the test.
  // Each hint ends with the command's key in brackets.
  const std::vector<std::pair<QString, QString>> expected = {
      {"Image3", "载入MP3 (Ctrl+M)"},        {"Image7", "载入LRC歌词 (Ctrl+O)"},
      {"Image4", "添加标签 (F2)"},           {"Image2", "删除标签 (F3)"},
      {"Image1", "播放/暂停 (Ctrl+Alt+P)"},  {"Image5", "停止 (Ctrl+Alt+S)"}};
  std::vector<std::pair<QString, QString>> shown;
  const auto* toolbar = form_->findChild<QToolBar*>("ToolBar1");
  for (QAction* action : toolbar->actions()) {
    // A separator or another kind of widget gives null here and stops the test, so the toolbar may
    // hold nothing but tool buttons.
    const auto* button = qobject_cast<QToolButton*>(toolbar->widgetForAction(action));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->icon().isNull());
    shown.emplace_back(button->objectName(), button->toolTip());
  }
  EXPECT_EQ(shown, expected);
}

TEST_F(CommandTableTest, EditorFirstThenHeaderFieldsInTheirTabOrder) {
  EXPECT_EQ(QApplication::focusWidget(), Sheet(*form_));
  EXPECT_FALSE(PreviewList(*form_)->isVisible());
  // Tab goes from artist to album, then title, then editor. This is not the order of the numbered
  // captions checked below, where 3 is the title and 4 the album.
  ArtistField(*form_)->setFocus();
  const std::vector<QLineEdit*> order = {AlbumField(*form_), TitleField(*form_), EditorField(*form_)};
  for (QLineEdit* next : order) {
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
  }
  EXPECT_EQ(HeaderCaption(*form_, 2)->text(), "歌手:");
  EXPECT_EQ(HeaderCaption(*form_, 3)->text(), "歌曲名:");
  EXPECT_EQ(HeaderCaption(*form_, 4)->text(), "专辑:");
  EXPECT_EQ(HeaderCaption(*form_, 5)->text(), "编辑人:");
}

// The file commands' shortcuts act from a header field too; each opens its
// dialog, which the script cancels.
TEST_F(CommandTableTest, FileShortcutsWorkFromAHeaderField) {
  TitleField(*form_)->setFocus();
  Press(Qt::Key_O, Qt::ControlModifier);
  Press(Qt::Key_M, Qt::ControlModifier);
  Press(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(prompts_->open_titles, (std::vector<QString>{"打开歌词", "载入音乐"}));
  EXPECT_EQ(prompts_->save_titles, (std::vector<QString>{"保存LRC歌词"}));

  SetSheet("[00:01.00]一\n[00:02.00]二");
  // The focus is put back in the field before each key, so the result does not depend on where the
  // step before left it.
  TitleField(*form_)->setFocus();
  Press(Qt::Key_F4);
  EXPECT_EQ(SheetLines(), (QStringList{"一", "二"}));
  TitleField(*form_)->setFocus();
  prompts_->ask_answers.push_back(app::Answer::kNo);  // not saved first
  Press(Qt::Key_N, Qt::ControlModifier);
  // An empty sheet still counts as one line, so the expected list holds one empty string and is
  // not itself empty.
  EXPECT_EQ(SheetLines(), (QStringList{""}));
  EXPECT_TRUE(prompts_->errors.empty());
}

// A header field keeps the standard editing keys; the menu's entries act on
// the sheet.
TEST_F(CommandTableTest, EditingKeysActOnTheFocusedHeaderField) {
  // The sheet is given text so that a key acting on it by mistake would show, as a selection after
  // Ctrl+A or as a changed line after Ctrl+X.
  SetSheet("歌词第一行");
  ArtistField(*form_)->setText("周杰伦");
  ArtistField(*form_)->setFocus();
  Press(Qt::Key_A, Qt::ControlModifier);
  Press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "周杰伦");
  EXPECT_FALSE(Sheet(*form_)->textCursor().hasSelection());

  AlbumField(*form_)->setFocus();
  Press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(AlbumField(*form_)->text(), "周杰伦");
  // The paste is the album field's only edit, so one undo brings it back to empty; the sheet's own
  // undo is not involved.
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(AlbumField(*form_)->text(), "");
  ArtistField(*form_)->setFocus();
  Press(Qt::Key_A, Qt::ControlModifier);
  Press(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(ArtistField(*form_)->text(), "");
  EXPECT_EQ(SheetLines(), (QStringList{"歌词第一行"}));

  // The focus is still in the artist field, yet the menu's entries select and copy the sheet: the
  // clipboard changes from 周杰伦 to 歌词第一行.
  Action("A1")->trigger();
  Action("N10")->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), "歌词第一行");
}

TEST_F(CommandTableTest, HelpEntriesShowTheirDialogs) {
  Action("Y1")->trigger();
  Action("Q1")->trigger();
  EXPECT_EQ(prompts_->dialogs, (std::vector<QString>{"AboutDialog", "ContactDialog"}));
}

}  // namespace
}  // namespace app_test
