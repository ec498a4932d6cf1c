// The tag commands and the plain editing commands on the sheet, each of the
// program's own changes one undo step.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include "app/sheet/date_time_text.h"
#include "lyrics/time_tag.h"
#include "tests/app/window_fixture.h"
#include "tests/app/window_controls.h"

namespace app_test {
namespace {

using EditingTest = WindowTest;

// Each press stamps the player's position at that moment, not the last
// once-a-second tick's, and moves on to the next line.
TEST_F(EditingTest, F2StampsConsecutiveLinesWithThePositionAtEachPress) {
  SetSheet("第一句\n第二句\n第三句\n第四句");
  LoadSong(TestSong());
  Sheet(*form_)->setFocus();
  for (int line = 0; line < 4; ++line) {
    QTest::qWait(370);
    const std::int64_t before_ms = form_->PositionMs();
    Press(Qt::Key_F2);
    const std::int64_t after_ms = form_->PositionMs();
    const QString stamped = SheetLines().at(line);
    const std::optional<std::int64_t> tag_ms = lyrics::LeadingTimeTagMs(stamped.toStdString());
    ASSERT_TRUE(tag_ms) << stamped.toStdString();
    EXPECT_GE(*tag_ms, before_ms - 30) << line;
    EXPECT_LE(*tag_ms, after_ms + 30) << line;
    EXPECT_EQ(stamped.mid(10), QStringLiteral("第%1句").arg(QString("一二三四").at(line)));
    EXPECT_EQ(CaretLine(), std::min(line + 1, 3));
  }
  EXPECT_TRUE(prompts_->errors.empty());
}

TEST_F(EditingTest, F2FromAHeaderFieldStampsTheSheetAndFocusesIt) {
  SetSheet("一\n二");
  LoadSong(TestSong());
  EditorField(*form_)->setFocus();
  Press(Qt::Key_F2);
  EXPECT_TRUE(lyrics::LeadingTimeTagMs(SheetLines().at(0).toStdString()));
  EXPECT_EQ(CaretLine(), 1);
  EXPECT_EQ(QApplication::focusWidget(), Sheet(*form_));
  EXPECT_EQ(EditorField(*form_)->text(), "");
}

// F2 with no song leaves the sheet as it is and says why, naming the key that
// loads a song as the user has it.
TEST_F(EditingTest, WithoutMusicAddTagSaysWhyAndChangesNothing) {
  SetSheet("[00:01.00]一\n二");
  Press(Qt::Key_F2);
  EXPECT_EQ(StatusBar(*form_)->currentMessage(), "没有载入歌曲：请先载入音乐 (Ctrl+M)");
  StatusBar(*form_)->clearMessage();
  Action("N13")->setShortcut(QKeySequence(Qt::Key_F10));
  Action("MP31")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  Press(Qt::Key_F10);
  EXPECT_EQ(StatusBar(*form_)->currentMessage(), "没有载入歌曲：请先载入音乐 (Ctrl+L)");
  Press(Qt::Key_F3);
  EXPECT_EQ(SheetLines(), (QStringList{"[00:01.00]一", "二"}));
  EXPECT_EQ(CaretLine(), 0);
}

// F4 in line mode takes word times as well: they are time tags too.
TEST_F(EditingTest, F3RemovesTheFirstTagAndMovesDownF4ClearsAllWordTimesIncludedInOneUndo) {
  SetSheet("[00:12.50][00:10.00]Hello\n[00:20.00]<00:20.00>Wor<00:20.40>ld\nno tag");
  LoadSong(TestSong());
  Sheet(*form_)->setFocus();
  Press(Qt::Key_F3);
  const QStringList before_f4 = {"[00:10.00]Hello", "[00:20.00]<00:20.00>Wor<00:20.40>ld", "no tag"};
  EXPECT_EQ(SheetLines(), before_f4);
  EXPECT_EQ(CaretLine(), 1);

  Press(Qt::Key_F4);
  EXPECT_EQ(SheetLines(), (QStringList{"Hello", "World", "no tag"}));
  EXPECT_EQ(CaretLine(), 0);  // the end of the line written last, the topmost
  EXPECT_EQ(Sheet(*form_)->textCursor().positionInBlock(), 5);
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(SheetLines(), before_f4);
}

// Down from the end of the changed line: the stamp's column carries over, and a
// line long enough to wrap on screen is left for the next line, not its own
// second row.
TEST_F(EditingTest, CaretGoesDownFromTheEndOfTheChangedLine) {
  SetSheet("abc\n0123456789abcdefghij");
  LoadSong(TestSong());
  Sheet(*form_)->setFocus();
  Press(Qt::Key_F2);
  QTextCursor down_key(Sheet(*form_)->document()->firstBlock());
  down_key.movePosition(QTextCursor::EndOfBlock);
  ASSERT_TRUE(down_key.movePosition(QTextCursor::Down));
  EXPECT_GT(down_key.positionInBlock(), 0);
  EXPECT_EQ(Sheet(*form_)->textCursor().position(), down_key.position());

  SetSheet("[00:01.00][00:02.00]" + QString(3000, 'x') + "\n[00:03.00]next");
  Sheet(*form_)->setFocus();
  Press(Qt::Key_F3);
  EXPECT_EQ(CaretLine(), 1);
  Press(Qt::Key_F3);
  EXPECT_EQ(SheetLines(), (QStringList{"[00:02.00]" + QString(3000, 'x'), "next"}));
}

// The Down key that follows a removal goes to the focused control: a header
// field ignores it and the editor's caret stays on the line.
TEST_F(EditingTest, DeleteTagFromTheToolbarLeavesTheFocusInTheHeaderField) {
  SetSheet("[00:01.00]一\n[00:02.00]二");
  LoadSong(TestSong());
  ArtistField(*form_)->setFocus();
  QTest::mouseClick(Image("Image2"), Qt::LeftButton);
  EXPECT_EQ(SheetLines(), (QStringList{"一", "[00:02.00]二"}));
  EXPECT_EQ(QApplication::focusWidget(), ArtistField(*form_));
  EXPECT_EQ(CaretLine(), 0);
}

// The line the next F2 stamps stays shaded across the sheet's width, also
// while a header field holds the focus and after a stamp moved the caret.
TEST_F(EditingTest, TheCaretLineIsShadedAtAllTimes) {
  const auto shaded_line = [this] {
    const QList<QTextEdit::ExtraSelection> shades = Sheet(*form_)->extraSelections();
    EXPECT_EQ(shades.size(), 1);
    if (shades.size() != 1) return -1;
    EXPECT_TRUE(shades[0].format.property(QTextFormat::FullWidthSelection).toBool());
    return shades[0].cursor.blockNumber();
  };
  SetSheet("一\n二\n三");
  EXPECT_EQ(shaded_line(), 0);
  LoadSong(TestSong());
  ArtistField(*form_)->setFocus();
  Press(Qt::Key_F2);
  EXPECT_EQ(shaded_line(), 1);
  ArtistField(*form_)->setFocus();
  PutCaretOnLine(2);
  EXPECT_EQ(shaded_line(), 2);
}

TEST_F(EditingTest, UndoTakesBackOneWrongStamp) {
  SetSheet("一\n二");
  LoadSong(TestSong());
  Sheet(*form_)->setFocus();
  Press(Qt::Key_F2);
  Press(Qt::Key_F2);
  Press(Qt::Key_Z, Qt::ControlModifier);
  const QStringList lines = SheetLines();
  EXPECT_TRUE(lyrics::LeadingTimeTagMs(lines.at(0).toStdString()));
  EXPECT_EQ(lines.at(1), "二");
}

// The title bar's star follows the unsaved state: an edit, its undo, a save.
TEST_F(EditingTest, TheTitleBarMarksUnsavedLyrics) {
  EXPECT_FALSE(form_->isWindowModified());
  Press(Qt::Key_A);
  EXPECT_TRUE(form_->isWindowModified());
  form_->findChild<QAction*>("N8")->trigger();
  EXPECT_FALSE(form_->isWindowModified());
  ArtistField(*form_)->setText("歌手");
  EXPECT_TRUE(form_->isWindowModified());
  prompts_->save_answers.push_back(QString::fromStdString(TempPath("saved").string()));
  form_->findChild<QAction*>("N4")->trigger();
  EXPECT_FALSE(form_->isWindowModified());
}

TEST_F(EditingTest, NewClearsTheSheetOnlyAndCanBeUndone) {
  SetSheet("一\n二");
  ArtistField(*form_)->setText("歌手");
  prompts_->ask_answers.push_back(app::Answer::kNo);  // not saved first
  Press(Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(SheetLines(), (QStringList{""}));
  EXPECT_EQ(ArtistField(*form_)->text(), "歌手");
  Action("N8")->trigger();
  EXPECT_EQ(SheetLines(), (QStringList{"一", "二"}));
}

TEST_F(EditingTest, DateAndTimeLineIsAppendedAsTheLastLine) {
  const auto expected = [] {
    return app::DateTimeText(QDateTime::currentDateTime(), QLocale());
  };
  const QString earliest = expected();
  Action("N40")->trigger();
  const QString latest = expected();
  ASSERT_EQ(SheetLines().size(), 1);
  EXPECT_TRUE(SheetLines().at(0) == earliest || SheetLines().at(0) == latest);

  Action("N40")->trigger();
  EXPECT_EQ(SheetLines().size(), 2);
  EXPECT_TRUE(Sheet(*form_)->textCursor().atEnd());
  Action("N31")->trigger();
  EXPECT_EQ(SheetLines().size(), 1);
}

// The popup's entries reach the same commands as the edit menu's.
TEST_F(EditingTest, PopupEntriesEditTheSheet) {
  SetSheet("一二三");
  Action("A2")->trigger();
  Action("C1")->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), "一二三");
  Action("T2")->trigger();
  EXPECT_EQ(SheetLines(), (QStringList{""}));
  Action("V2")->trigger();
  EXPECT_EQ(SheetLines(), (QStringList{"一二三"}));
  Action("N31")->trigger();
  EXPECT_EQ(SheetLines(), (QStringList{""}));
}

}  // namespace
}  // namespace app_test
