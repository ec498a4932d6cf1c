// The sync preview: which line is highlighted as the song plays, and F9 in and
// out of the mode.

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include "tests/app/window_fixture.h"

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

// Waits until the song has reached position_ms, then for the preview's next
// ticks; the row highlighted then.
int HighlightedRowAfter(TForm1& form, std::int64_t position_ms) {
  EXPECT_TRUE(QTest::qWaitFor([&] { return form.PositionMs() >= position_ms; }, 10'000));
  QTest::qWait(150);
  const QList<QListWidgetItem*> selected = form.ListBox1->selectedItems();
  return selected.isEmpty() ? kNoLine : form.ListBox1->row(selected.front());
}

TEST_F(PreviewTest, HighlightsTheLineWhoseTagIsTheLatestNotAfterThePosition) {
  SetSheet(kTimedSheet);
  LoadSong(TestSong());
  QTest::qWait(1500);
  Press(Qt::Key_F9);
  ASSERT_TRUE(form_->PreviewOn());
  EXPECT_LT(form_->PositionMs(), 500);
  EXPECT_EQ(form_->ListBox1->count(), 6);

  const std::pair<std::int64_t, int> expected[] = {
      {150, kNoLine}, {700, 1}, {1250, 2}, {1700, 3}, {2600, 5}};
  for (const auto& [position_ms, row] : expected) {
    EXPECT_EQ(HighlightedRowAfter(*form_, position_ms), row) << "at " << position_ms << " ms";
  }

  Press(Qt::Key_F6);  // back three seconds, before the first tag
  EXPECT_EQ(HighlightedRowAfter(*form_, 0), kNoLine);
  EXPECT_EQ(HighlightedRowAfter(*form_, 700), 1);
  EXPECT_TRUE(prompts_->errors.empty());
}

TEST_F(PreviewTest, EnteringPlaysFromTheStartEvenWhenPausedAndLeavingKeepsPlaying) {
  SetSheet(kTimedSheet);
  LoadSong(TestSong());
  form_->RichEdit1->setFocus();
  Press(Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
  ASSERT_EQ(form_->PlayState(), 0);

  Press(Qt::Key_F9);
  EXPECT_TRUE(form_->N24->isChecked());
  EXPECT_EQ(form_->PlayState(), 1);
  EXPECT_EQ(form_->N20->text(), "暂停&G");
  EXPECT_TRUE(form_->tmr1->isActive());
  EXPECT_TRUE(form_->Timer1->isActive());
  EXPECT_FALSE(form_->RichEdit1->isVisible());
  EXPECT_TRUE(form_->ListBox1->isVisible());
  EXPECT_EQ(HighlightedRowAfter(*form_, 700), 1);

  Press(Qt::Key_F9);
  EXPECT_FALSE(form_->PreviewOn());
  EXPECT_FALSE(form_->N24->isChecked());
  EXPECT_EQ(form_->PlayState(), 1);
  EXPECT_TRUE(form_->RichEdit1->isVisible());
  EXPECT_FALSE(form_->ListBox1->isVisible());
  EXPECT_EQ(form_->ListBox1->count(), 0);
  EXPECT_FALSE(form_->Timer1->isActive());
  EXPECT_EQ(QApplication::focusWidget(), form_->RichEdit1);
  const std::int64_t position_ms = form_->PositionMs();
  QTest::qWait(200);
  EXPECT_GT(form_->PositionMs(), position_ms);
}

TEST_F(PreviewTest, StaysOffWithoutMusicOrWithAnEmptySheet) {
  SetSheet("[00:01.00]一");
  Press(Qt::Key_F9);
  EXPECT_FALSE(form_->PreviewOn());
  EXPECT_FALSE(form_->N24->isChecked());

  SetSheet("");
  LoadSong(TestSong());
  Press(Qt::Key_F9);
  EXPECT_FALSE(form_->PreviewOn());
  EXPECT_TRUE(form_->RichEdit1->isVisible());
}

// The hidden sheet changes; the list keeps what it was filled with until the
// mode is entered again. No error, and the focus stays on the list.
TEST_F(PreviewTest, CommandsChangeTheHiddenSheetOnly) {
  SetSheet("[00:05.00]一\n[00:06.00]二\n三");
  LoadSong(TestSong());
  form_->RichEdit1->setFocus();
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
  EXPECT_EQ(form_->ListBox1->item(0)->text(), "[00:05.00]一");

  Press(Qt::Key_F9);
  Press(Qt::Key_F9);
  EXPECT_EQ(form_->ListBox1->item(0)->text(), "一");
}

TEST_F(PreviewTest, TheHighlightedLineIsScrolledToTheMiddle) {
  QStringList lines;
  for (int i = 0; i < 400; ++i) lines << QStringLiteral("[00:%1.%2]第%3行").arg(i / 100, 2, 10, QChar('0')).arg(i % 100, 2, 10, QChar('0')).arg(i);
  SetSheet(lines.join('\n'));
  LoadSong(TestSong());
  Press(Qt::Key_F9);
  ASSERT_TRUE(QTest::qWaitFor([&] { return form_->ListBox1->currentRow() > 150; }, 10'000));
  QListWidgetItem* current = form_->ListBox1->currentItem();
  const QRect rect = form_->ListBox1->visualItemRect(current);
  const int middle = form_->ListBox1->viewport()->height() / 2;
  EXPECT_LE(std::abs(rect.center().y() - middle), rect.height()) << rect.center().y() << " vs " << middle;
}

}  // namespace
}  // namespace app_test
