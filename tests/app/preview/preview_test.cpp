// The sync preview: which line is highlighted as the song plays, and F9 in and
// out of the mode.

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include "tests/app/window_fixture.h"
#include "tests/app/window_controls.h"

namespace app_test {
namespace {

using PreviewTest = WindowTest;

constexpr int kNoLine = -1;

// Lines: an untagged one whose characters 2 to 6 look like a time; two lines
// within one second; two sharing one time (the earlier wins).
const QString kTimedSheet = QStringLiteral(
    "x00:00 untagged\n"
    "[00:00.50]一\n"
    "[00:01.20]二\n"
    "[00:01.60]三\n"
    "[00:01.60]三又\n"
    "[00:02.50]四");

// The row kTimedSheet should show at a position.
int ExpectedRow(std::int64_t position_ms) {
  if (position_ms < 500) return kNoLine;
  if (position_ms < 1200) return 1;
  if (position_ms < 1600) return 2;
  if (position_ms < 2500) return 3;
  return 5;
}

int HighlightedRow(const TForm1& form) {
  const QList<QListWidgetItem*> selected = PreviewList(form)->selectedItems();
  return selected.isEmpty() ? kNoLine : PreviewList(form)->row(selected.front());
}

// Lets the song play to position_ms, pauses it there (the clock reports the
// pause) and checks the highlight against the position it holds; then plays on.
void ExpectHighlightAt(TForm1& form, std::int64_t position_ms) {
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.PositionMs() >= position_ms; }, 10'000));
  form.findChild<QAction*>("N20")->trigger();
  QTest::qWait(250);
  const std::int64_t held_ms = form.PositionMs();
  EXPECT_EQ(HighlightedRow(form), ExpectedRow(held_ms)) << "at " << held_ms << " ms";
  form.findChild<QAction*>("N20")->trigger();
}

TEST_F(PreviewTest, HighlightsTheLineWhoseTagIsTheLatestNotAfterThePosition) {
  SetSheet(kTimedSheet);
  LoadSong(TestSong());
  QTest::qWait(1500);
  Press(Qt::Key_F9);
  ASSERT_TRUE(form_->PreviewOn());
  EXPECT_LT(form_->PositionMs(), 500);
  EXPECT_EQ(PreviewList(*form_)->count(), 6);

  for (const std::int64_t position_ms : {100, 700, 1300, 1700, 2600}) {
    ExpectHighlightAt(*form_, position_ms);
  }
  Press(Qt::Key_F6);  // back three seconds, before the first tag
  ExpectHighlightAt(*form_, 0);
  ExpectHighlightAt(*form_, 700);
  EXPECT_TRUE(prompts_->errors.empty());
}

TEST_F(PreviewTest, EnteringPlaysFromTheStartEvenWhenPausedAndLeavingKeepsPlaying) {
  SetSheet(kTimedSheet);
  LoadSong(TestSong());
  Sheet(*form_)->setFocus();
  Press(Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
  ASSERT_EQ(form_->PlayState(), 0);

  Press(Qt::Key_F9);
  EXPECT_TRUE(Action("N24")->isChecked());
  EXPECT_EQ(form_->PlayState(), 1);
  EXPECT_EQ(Action("N20")->text(), "暂停&G");
  EXPECT_TRUE(ClockTimer(*form_)->isActive());
  EXPECT_FALSE(Sheet(*form_)->isVisible());
  EXPECT_TRUE(PreviewList(*form_)->isVisible());
  ASSERT_TRUE(QTest::qWaitFor([&] { return HighlightedRow(*form_) == 1; }, 10'000));

  Press(Qt::Key_F9);
  EXPECT_FALSE(form_->PreviewOn());
  EXPECT_FALSE(Action("N24")->isChecked());
  EXPECT_EQ(form_->PlayState(), 1);
  EXPECT_TRUE(Sheet(*form_)->isVisible());
  EXPECT_FALSE(PreviewList(*form_)->isVisible());
  EXPECT_EQ(PreviewList(*form_)->count(), 0);
  EXPECT_EQ(QApplication::focusWidget(), Sheet(*form_));
  const std::int64_t position_ms = form_->PositionMs();
  QTest::qWait(200);
  EXPECT_GT(form_->PositionMs(), position_ms);
}

TEST_F(PreviewTest, StaysOffWithoutMusicOrWithAnEmptySheet) {
  SetSheet("[00:01.00]一");
  Press(Qt::Key_F9);
  EXPECT_FALSE(form_->PreviewOn());
  EXPECT_FALSE(Action("N24")->isChecked());

  SetSheet("");
  LoadSong(TestSong());
  Press(Qt::Key_F9);
  EXPECT_FALSE(form_->PreviewOn());
  EXPECT_TRUE(Sheet(*form_)->isVisible());
}

// The hidden sheet changes; the list keeps what it was filled with until the
// mode is entered again. No error, and the focus stays on the list.
TEST_F(PreviewTest, CommandsChangeTheHiddenSheetOnly) {
  SetSheet("[00:05.00]一\n[00:06.00]二\n三");
  LoadSong(TestSong());
  Sheet(*form_)->setFocus();
  Press(Qt::Key_F9);
  ASSERT_TRUE(form_->PreviewOn());
  QWidget* focused = QApplication::focusWidget();
  PutCaretOnLine(2);

  Press(Qt::Key_F2);
  EXPECT_TRUE(SheetLines().at(2).startsWith("[00:0"));
  Press(Qt::Key_F4);
  EXPECT_EQ(SheetLines(), (QStringList{"一", "二", "三"}));
  EXPECT_EQ(QApplication::focusWidget(), focused);
  EXPECT_TRUE(prompts_->errors.empty());
  EXPECT_EQ(PreviewList(*form_)->item(0)->text(), "[00:05.00]一");

  Press(Qt::Key_F9);
  Press(Qt::Key_F9);
  EXPECT_EQ(PreviewList(*form_)->item(0)->text(), "一");
}

TEST_F(PreviewTest, TheHighlightedLineIsScrolledToTheMiddle) {
  QStringList lines;
  for (int i = 0; i < 400; ++i) lines << QStringLiteral("[00:%1.%2]第%3行").arg(i / 100, 2, 10, QChar('0')).arg(i % 100, 2, 10, QChar('0')).arg(i);
  SetSheet(lines.join('\n'));
  LoadSong(TestSong());
  Press(Qt::Key_F9);
  ASSERT_TRUE(QTest::qWaitFor([&] { return PreviewList(*form_)->currentRow() > 150; }, 10'000));
  QListWidgetItem* current = PreviewList(*form_)->currentItem();
  const QRect rect = PreviewList(*form_)->visualItemRect(current);
  const int middle = PreviewList(*form_)->viewport()->height() / 2;
  EXPECT_LE(std::abs(rect.center().y() - middle), rect.height()) << rect.center().y() << " vs " << middle;
}

}  // namespace
}  // namespace app_test
