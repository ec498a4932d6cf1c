// Keys the user chooses: read from the settings file, chosen in 设置 → 快捷键…,
// kept across a restart, and listed by 帮助 → 快捷键一览.

#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include <optional>
#include <vector>

#include "app/base/settings.h"
#include "app/commands/command_rows.h"
#include "app/commands/key_text.h"
#include "app/commands/shortcut_dialog.h"
#include "tests/app/window_fixture.h"

namespace app_test {
namespace {

TEST(KeyText, ReadsQtsPortableTextWithCommaSpaceBetweenKeys) {
  struct Case {
    const char* text;
    std::optional<QStringList> keys;  // nullopt: refused
  };
  // "Ctrl+,, F4" splits into "Ctrl+," and "F4", because only a comma followed by a space separates
  // keys. Case is normalised, blank text means no keys and is accepted, and a single bad key
  // refuses the whole text.
  const Case cases[] = {
      {"F2", QStringList{"F2"}},
      {"ctrl+alt+p", QStringList{"Ctrl+Alt+P"}},
      {"F10, Ctrl+K", QStringList{"F10", "Ctrl+K"}},
      {"Ctrl+,", QStringList{"Ctrl+,"}},
      {"Ctrl+,, F4", QStringList{"Ctrl+,", "F4"}},
      {" ", QStringList{}},
      {"Bogus", std::nullopt},
      {"F2, Ctrl+Bogus", std::nullopt},
      {"F99", std::nullopt},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text);
    const std::optional<app::Keys> keys = app::KeysFromText(test.text);
    ASSERT_EQ(keys.has_value(), test.keys.has_value());
    if (!keys) continue;
    QStringList texts;
    for (const QKeySequence& key : *keys) texts << key.toString(QKeySequence::PortableText);
    EXPECT_EQ(texts, *test.keys);
    // Writing the keys out and reading them back must give the same list, the comma key included,
    // or a saved choice would change on the next start.
    EXPECT_EQ(app::KeysFromText(app::KeysText(*keys)), keys);
  }
}

class ShortcutsTest : public OwnSettingsWindowTest {
 protected:
  // Opens 设置 → 快捷键… and lets act work in it while it shows.
  void InShortcutDialog(const std::function<void(app::ShortcutDialog&)>& act) {
    // The action holds act by reference, so it has to run inside the trigger below, before this
    // method returns. It is queued first because the dialog takes it while it shows.
    prompts_->dialog_actions.push_back([&act](QDialog& dialog) { act(static_cast<app::ShortcutDialog&>(dialog)); });
    Action("EditShortcuts")->trigger();
    ASSERT_EQ(prompts_->dialogs.back(), "ShortcutDialog");
  }

  // What recording keys in a row does: the edit holds them, then finishes.
  static void Record(app::ShortcutDialog& dialog, const char* id, const QKeySequence& keys) {
    auto* edit = dialog.findChild<QKeySequenceEdit*>(id);
    ASSERT_NE(edit, nullptr);
    // Setting the sequence from code does not finish the edit, so the signal that ends a real
    // recording is emitted by hand.
    edit->setKeySequence(keys);
    emit edit->editingFinished();
  }

  // Reads the settings file itself, not the window's state. A missing entry and an empty one both
  // give "", so a test that must tell them apart asks contains() as well.
  QString Stored(const char* id) const {
    return QSettings(app::Settings::DefaultFilePath(), QSettings::IniFormat)
        .value(QStringLiteral("shortcuts/%1").arg(id))
        .toString();
  }

  // Gives the first key only; commands with several keys are checked through shortcuts().
  QString Keys(const char* id) { return Action(id)->shortcut().toString(QKeySequence::PortableText); }
};

TEST_F(ShortcutsTest, AKeyChosenInTheDialogStampsAndOutlivesARestart) {
  InShortcutDialog([](app::ShortcutDialog& dialog) { Record(dialog, "N13", QKeySequence(Qt::Key_F10)); });
  EXPECT_EQ(Keys("N13"), "F10");
  EXPECT_EQ(Stored("N13"), "F10");
  EXPECT_EQ(Image("Image4")->toolTip(), "添加标签 (F10)");

  // A new window stands for the restart: it can know F10 only from the settings file.
  OpenWindow();
  EXPECT_EQ(Keys("N13"), "F10");
  SetSheet("一\n二\n三");
  LoadSong(TestSong());
  // F2 has lost its command, so the sheet must stay as it is. Then three presses of F10 tag three
  // lines, the caret moving on after each stamp.
  Press(Qt::Key_F2);
  EXPECT_EQ(SheetLines(), (QStringList{"一", "二", "三"}));
  for (int line = 0; line < 3; ++line) Press(Qt::Key_F10);
  for (const QString& line : SheetLines()) EXPECT_TRUE(line.startsWith("[00:")) << line.toStdString();
}

// A key another command holds is refused until that command lets it go;
// default and clear buttons undo a choice, and a default choice leaves no
// entry in the file.
TEST_F(ShortcutsTest, ATakenKeyIsRefusedUntilFreed) {
  InShortcutDialog([](app::ShortcutDialog& dialog) {
    // F3 belongs to N14, so the notice names that command's caption and the edit goes back to F2.
    Record(dialog, "N13", QKeySequence(Qt::Key_F3));
    EXPECT_TRUE(dialog.Notice().contains("删除标签")) << dialog.Notice().toStdString();
    EXPECT_EQ(dialog.findChild<QKeySequenceEdit*>("N13")->keySequence(), QKeySequence(Qt::Key_F2));

    // The edit holds F10 and F11 as one sequence of two strokes, but the command gets two separate
    // keys, stored as "F10, F11". This frees F3 for N13.
    Record(dialog, "N14", QKeySequence(Qt::Key_F10, Qt::Key_F11));
    Record(dialog, "N13", QKeySequence(Qt::Key_F3));
    EXPECT_EQ(dialog.Notice(), "");
    // N14's default is F3, which N13 now holds, so the reset is refused and N14 keeps F10 and F11.
    QTest::mouseClick(dialog.findChild<QToolButton*>("ResetN14"), Qt::LeftButton);
    EXPECT_TRUE(dialog.Notice().contains("添加标签")) << dialog.Notice().toStdString();

    dialog.findChild<QKeySequenceEdit*>("ReStamp")->clear();
    // Lets anything queued by the clearing run before the dialog closes.
    QCoreApplication::processEvents();
  });
  EXPECT_EQ(Action("N14")->shortcuts(), (app::Keys{QKeySequence(Qt::Key_F10), QKeySequence(Qt::Key_F11)}));
  EXPECT_EQ(Stored("N14"), "F10, F11");
  EXPECT_EQ(Keys("N13"), "F3");
  EXPECT_TRUE(Action("ReStamp")->shortcuts().isEmpty());
  EXPECT_EQ(Stored("ReStamp"), "");
  // A cleared command keeps an empty entry in the file. Without the entry it would have its
  // default Shift+F2 again after a restart.
  EXPECT_TRUE(QSettings(app::Settings::DefaultFilePath(), QSettings::IniFormat).contains("shortcuts/ReStamp"));

  InShortcutDialog([](app::ShortcutDialog& dialog) {
    // Resetting all together succeeds where resetting N14 alone was refused, since N13 gives up F3
    // in the same step.
    QTest::mouseClick(dialog.findChild<QPushButton*>("ResetAll"), Qt::LeftButton);
  });
  for (const char* id : {"N13", "N14", "ReStamp"}) {
    EXPECT_FALSE(QSettings(app::Settings::DefaultFilePath(), QSettings::IniFormat).contains(QStringLiteral("shortcuts/") + id))
        << id;
  }
  EXPECT_EQ(Keys("N13"), "F2");
  EXPECT_EQ(Keys("ReStamp"), "Shift+F2");
}

// The file written by hand: what can be used is, the rest is named once.
TEST_F(ShortcutsTest, TheSettingsFileAloneRebindsAndNamesWhatItCannotUse) {
  {
    // The inner block destroys this QSettings, which writes the entries to the file before the
    // window reads them.
    QSettings file(app::Settings::DefaultFilePath(), QSettings::IniFormat);
    file.setValue("shortcuts/N13", "F10");
    file.setValue("shortcuts/NoSuchCommand", "F11");
    file.setValue("shortcuts/N15", "Ctrl+Bogus");
    file.setValue("shortcuts/ReStamp", "F3");  // 删除标签 keeps it
  }
  OpenWindow();
  EXPECT_EQ(Keys("N13"), "F10");
  EXPECT_EQ(Keys("N15"), "F4");
  EXPECT_EQ(Keys("ReStamp"), "Shift+F2");
  EXPECT_EQ(Keys("N14"), "F3");
  auto* status = form_->findChild<QStatusBar*>("StatusBar1");
  // The note may come only after the window has opened, so the test waits for it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !status->currentMessage().isEmpty(); }));
  const QString note = status->currentMessage();
  for (const char* named : {"NoSuchCommand=F11", "N15=Ctrl+Bogus", "ReStamp=F3"}) {
    EXPECT_TRUE(note.contains(named)) << named << " in " << note.toStdString();
  }
  EXPECT_FALSE(note.contains("N13"));
}

// F1 lists every command with the keys it has now; the search narrows it.
TEST_F(ShortcutsTest, TheKeyListShowsTheKeysAsTheyAreNow) {
  InShortcutDialog([](app::ShortcutDialog& dialog) { Record(dialog, "N13", QKeySequence(Qt::Key_F10)); });
  prompts_->dialog_actions.push_back([](QDialog& dialog) {
    auto* rows = dialog.findChild<app::CommandRows*>();
    ASSERT_NE(rows, nullptr);
    const int row = rows->RowOf("N13");
    EXPECT_EQ(rows->item(row, app::CommandRows::kCaption)->text(), "添加标签");
    EXPECT_EQ(rows->item(row, app::CommandRows::kMenu)->text(), "编辑");
    EXPECT_EQ(rows->item(row, app::CommandRows::kKeys)->text(), "F10");
    EXPECT_EQ(rows->item(rows->RowOf("SaveInA2"), app::CommandRows::kMenu)->text(), "文件 → 另存为逐字格式…");
    const auto widths = [rows] {
      return std::vector<int>{rows->columnWidth(app::CommandRows::kCaption), rows->columnWidth(app::CommandRows::kMenu)};
    };
    const std::vector<int> unfiltered = widths();
    // The search ignores case and looks at the keys: "f10" leaves the one row whose key is F10.
    dialog.findChild<QLineEdit*>("Search")->setText("f10");
    for (int other = 0; other < rows->rowCount(); ++other) EXPECT_EQ(rows->isRowHidden(other), other != row);
    EXPECT_EQ(widths(), unfiltered);  // the columns stay put while the rows narrow
  });
  Press(Qt::Key_F1);
  EXPECT_EQ(prompts_->dialogs.back(), "KeyListDialog");
  // An action left in the queue would mean that the expectations inside it never ran.
  EXPECT_TRUE(prompts_->dialog_actions.empty());
}

}  // namespace
}  // namespace app_test
