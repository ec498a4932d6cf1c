// The commands for correcting a timing, reached through their keys: nudge,
// re-stamp, replay, shift, sort and the speed; each change one undo step.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>

#include "lyrics/time_tag.h"
#include "tests/app/window_fixture.h"
#include "tests/app/window_controls.h"

namespace app_test {
namespace {

using TimingToolsTest = WindowTest;

// How far a song played into the fakesink may be from where it was sent.
constexpr std::int64_t kLandingMs = 150;

QString StatusMessage(const TForm1& form) { return StatusBar(form)->currentMessage(); }

// The clock's text ends with the playing speed, such as " 0.9×".
QString SeekClockText(const TForm1& form) { return form.findChild<QLabel*>("SeekClock")->text(); }

struct NudgeKey {
  Qt::KeyboardModifiers modifiers;
  Qt::Key key;
  const char* expected;
};

TEST_F(TimingToolsTest, NudgeKeysMoveTheNewestTagAndTheCaretStaysOnItsLine) {
  const NudgeKey keys[] = {
      {Qt::AltModifier, Qt::Key_Left, "[00:09.90][00:05.00]词"},
      {Qt::AltModifier, Qt::Key_Right, "[00:10.10][00:05.00]词"},
      {Qt::AltModifier | Qt::ShiftModifier, Qt::Key_Left, "[00:09.99][00:05.00]词"},
      {Qt::AltModifier | Qt::ShiftModifier, Qt::Key_Right, "[00:10.01][00:05.00]词"},
  };
  for (const NudgeKey& nudge : keys) {
    SCOPED_TRACE(nudge.expected);
    // Set anew for each key, so every nudge starts from 10.00 and not from the last result.
    SetSheet("上\n[00:10.00][00:05.00]词\n下");
    PutCaretOnLine(1);
    QTextCursor caret = Sheet(*form_)->textCursor();
    // The nudge changes text in the caret's own line, so the caret is put at the end to show that
    // its column survives too, not just its line.
    caret.movePosition(QTextCursor::EndOfBlock);
    Sheet(*form_)->setTextCursor(caret);
    Press(nudge.key, nudge.modifiers);
    EXPECT_EQ(SheetLines(), (QStringList{"上", nudge.expected, "下"}));
    EXPECT_EQ(CaretLine(), 1);
    EXPECT_TRUE(Sheet(*form_)->textCursor().atBlockEnd());
  }
}

// 50 ms less 100 ms would be negative, so the tag stops at 00.00. On the untagged line nothing
// changes, and the notice goes to the status bar, not to an error prompt.
TEST_F(TimingToolsTest, NudgesStopAtZeroAndAnUntaggedLineSaysSo) {
  SetSheet("[00:00.05]一\n二");
  Press(Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(SheetLines().at(0), "[00:00.00]一");
  PutCaretOnLine(1);
  Press(Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(SheetLines(), (QStringList{"[00:00.00]一", "二"}));
  EXPECT_FALSE(StatusMessage(*form_).isEmpty());
  EXPECT_TRUE(prompts_->errors.empty());
}

// A run of quick nudges on one line is one step; a nudge after other typing,
// or on another line, is a step of its own.
TEST_F(TimingToolsTest, RepeatedNudgesOfOneLineUndoInOneStep) {
  // Three steps of 100 ms give 10.30 on the first line. On the second, 20.00 less 100 ms and 10 ms
  // gives 19.89: nudges of different sizes still join into one step.
  SetSheet("[00:10.00]一\n[00:20.00]二");
  for (int i = 0; i < 3; ++i) Press(Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(SheetLines().at(0), "[00:10.30]一");
  PutCaretOnLine(1);
  Press(Qt::Key_Left, Qt::AltModifier);
  Press(Qt::Key_Left, Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_EQ(SheetLines().at(1), "[00:19.89]二");
  // The typed x ends the run, so the next nudge, to 19.79, is a step of its own.
  Press(Qt::Key_End);
  QTest::keyClicks(Sheet(*form_), "x");
  Press(Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(SheetLines().at(1), "[00:19.79]二x");

  // Four undos take back, in turn, the nudge to 19.79, the x, both earlier nudges of the second
  // line, and the three of the first.
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(SheetLines(), (QStringList{"[00:10.30]一", "[00:19.89]二x"}));
  Press(Qt::Key_Z, Qt::ControlModifier);
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(SheetLines(), (QStringList{"[00:10.30]一", "[00:20.00]二"}));
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(SheetLines(), (QStringList{"[00:10.00]一", "[00:20.00]二"}));
}

// The tag moves from 5.00 to 5.10 s, and playing starts 1000 ms before that, at 4100 ms.
TEST_F(TimingToolsTest, ANudgePlaysFromASecondBeforeTheNewTime) {
  SetSheet("[00:05.00]一");
  LoadSong(TestSong());
  Press(Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(form_->PlayState(), 1);
  EXPECT_NEAR(form_->PositionMs(), 4'100, kLandingMs);
}

// Shift+F2 replaces the stamp made too late and keeps the older one; on an
// untagged line it stamps as F2 would; both move down.
TEST_F(TimingToolsTest, ShiftF2ReplacesTheNewestTagAndMovesDown) {
  SetSheet("[00:15.00][00:03.00]副歌\n主歌");
  LoadSong(TestSong());
  // The focus is put outside the sheet, so the key has to work from a header field as well.
  ArtistField(*form_)->setFocus();
  Press(Qt::Key_F2, Qt::ShiftModifier);
  Press(Qt::Key_F2, Qt::ShiftModifier);
  const QStringList lines = SheetLines();
  const std::optional<std::int64_t> first_ms = lyrics::LeadingTimeTagMs(lines.at(0).toStdString());
  ASSERT_TRUE(first_ms);
  // The song was only just loaded, so its position is far below the old 15 s; a time under 2 s can
  // only be the new stamp.
  EXPECT_LT(*first_ms, 2'000);
  EXPECT_TRUE(lines.at(0).endsWith("[00:03.00]副歌")) << lines.at(0).toStdString();
  // The same length as a line with two tags: the new stamp took the old one's place and was not
  // put in front of it.
  EXPECT_EQ(lines.at(0).size(), QString("[00:00.00][00:03.00]副歌").size());
  EXPECT_TRUE(lyrics::LeadingTimeTagMs(lines.at(1).toStdString()));
  EXPECT_TRUE(lines.at(1).endsWith("]主歌"));
  EXPECT_EQ(CaretLine(), 1);
  // Two presses made two steps, one for each line.
  Press(Qt::Key_Z, Qt::ControlModifier);
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(SheetLines(), (QStringList{"[00:15.00][00:03.00]副歌", "主歌"}));
}

// Replay starts one second before the line's tag: 12.50 gives 11500 ms, and 8.00 on the line above
// gives 7000 ms. A line without a tag only gets a status message.
TEST_F(TimingToolsTest, F7ReplaysTheCaretLineShiftF7TheLineAbove) {
  SetSheet("[00:08.00]一\n[00:12.50]二\n三");
  LoadSong(TestSong());
  PutCaretOnLine(1);
  Press(Qt::Key_F7);
  EXPECT_NEAR(form_->PositionMs(), 11'500, kLandingMs);
  Press(Qt::Key_F7, Qt::ShiftModifier);
  EXPECT_NEAR(form_->PositionMs(), 7'000, kLandingMs);
  EXPECT_EQ(form_->PlayState(), 1);
  PutCaretOnLine(2);
  Press(Qt::Key_F7);
  EXPECT_FALSE(StatusMessage(*form_).isEmpty());
  EXPECT_TRUE(prompts_->errors.empty());
}

// Unlike F7 and the nudges, the preview starts at the line's time itself, with no second of lead.
TEST_F(TimingToolsTest, DoubleClickInThePreviewPlaysFromTheLinesTime) {
  SetSheet("[00:01.00]一\n[00:13.00]二");
  LoadSong(TestSong());
  Press(Qt::Key_F9);
  ASSERT_TRUE(form_->PreviewOn());
  QListWidget& list = *PreviewList(*form_);
  // The row's rectangle is in viewport coordinates, so the clicks below go to the viewport and not
  // to the list.
  const QRect row = list.visualItemRect(list.item(1));
  // A double-click as the window system delivers it: press, release, then the
  // second press as a double-click.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
  EXPECT_NEAR(form_->PositionMs(), 13'000, kLandingMs);
}

// delta_ms is signed, negative for earlier; expected holds the whole sheet, so lines outside the
// scope are checked as unmoved.
struct ShiftCase {
  const char* name;
  app::ShiftScope scope;
  std::int64_t delta_ms;
  QStringList expected;
};

// The caret sits on line 1 with lines 1 and 2 selected (the selection ends at
// the start of line 3, which it does not take in).
TEST_F(TimingToolsTest, ShiftTimesMovesTheChosenLinesInOneUndoStep) {
  // With -700 the first line would land at -200 ms and stops at zero, while the others keep the
  // full shift. With -1500 from the caret line, b stops at zero, c reaches 0.50, and a is left
  // alone.
  const QString sheet = "[00:00.50]a\n[00:01.00]b\n[00:02.00]c\n[00:03.00]d";
  const ShiftCase cases[] = {
      {"all", app::ShiftScope::kAllLines, -700, {"[00:00.00]a", "[00:00.30]b", "[00:01.30]c", "[00:02.30]d"}},
      {"selected", app::ShiftScope::kSelectedLines, 250, {"[00:00.50]a", "[00:01.25]b", "[00:02.25]c", "[00:03.00]d"}},
      {"onward", app::ShiftScope::kFromCaretLine, -1500, {"[00:00.50]a", "[00:00.00]b", "[00:00.50]c", "[00:01.50]d"}},
  };
  for (const ShiftCase& shift : cases) {
    SCOPED_TRACE(shift.name);
    SetSheet(sheet);
    QTextCursor selection(Sheet(*form_)->document()->findBlockByNumber(1));
    selection.setPosition(Sheet(*form_)->document()->findBlockByNumber(3).position(), QTextCursor::KeepAnchor);
    Sheet(*form_)->setTextCursor(selection);
    // The selection must be as long after the shift as before it, so the same lines can be shifted
    // again.
    const qsizetype selected = selection.selectedText().size();
    // Queued before the key is pressed, because the prompt is answered while the key is being
    // handled.
    prompts_->shift_answers.push_back({shift.delta_ms, shift.scope});
    Press(Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(prompts_->shift_offered_selection.back(), true);
    EXPECT_EQ(SheetLines(), shift.expected);
    EXPECT_EQ(Sheet(*form_)->textCursor().selectedText().size(), selected);
    // Taken from the expected lines: in these cases a zero time means that one tag was stopped,
    // and the message must then give the count 1.
    const bool clamped = shift.expected.contains("[00:00.00]a") || shift.expected.contains("[00:00.00]b");
    EXPECT_EQ(StatusMessage(*form_).contains("1 "), clamped) << StatusMessage(*form_).toStdString();
    // Cleared so that this case's count cannot be taken for the next one's.
    StatusBar(*form_)->clearMessage();
    Action("N8")->trigger();
    EXPECT_EQ(SheetLines().join('\n'), sheet);
  }
  // With no answer queued the prompt counts as cancelled. Moving the caret also drops the
  // selection, so the selected-lines choice is no longer offered.
  prompts_->shift_answers.clear();
  PutCaretOnLine(0);
  Press(Qt::Key_T, Qt::ControlModifier);  // cancelled
  EXPECT_EQ(prompts_->shift_offered_selection.back(), false);
  EXPECT_EQ(SheetLines().join('\n'), sheet);
}

// The reproduction: word times went unshifted, and a time past the
// latest a tag holds was written and read back as another.
TEST_F(TimingToolsTest, ShiftTakesWordTimesAlongAndSaysWhereTimesStopped) {
  // Both inline forms are covered, <…> and bracketed times within the text. The last line would
  // pass 9999:59.99 by adding 5 s to 9999:59.00, so it stops there and is the one tag the message
  // counts.
  const QString sheet = "[00:01.00]<00:01.00>我<00:01.50>们\n[00:02.00]我[00:02.50]们\n[9999:59.00]末";
  SetSheet(sheet);
  prompts_->shift_answers.push_back({5'000, app::ShiftScope::kAllLines});
  Press(Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(SheetLines(),
            (QStringList{"[00:06.00]<00:06.00>我<00:06.50>们", "[00:07.00]我[00:07.50]们", "[9999:59.99]末"}));
  EXPECT_EQ(StatusMessage(*form_), "1 个标签不能晚于 9999:59.99，已停在 9999:59.99");
  Action("N8")->trigger();
  EXPECT_EQ(SheetLines().join('\n'), sheet);
}

// An untagged line travels with the tagged line above it: (间奏) follows a to the front. 标题 has no
// tagged line above it and stays at the top.
TEST_F(TimingToolsTest, SortByTimeIsOneUndoStep) {
  const QString sheet = "标题\n[00:03.00]c\n[00:01.00]a\n(间奏)\n[00:02.00]b";
  SetSheet(sheet);
  form_->findChild<QAction*>("SortByTime")->trigger();
  EXPECT_EQ(SheetLines(), (QStringList{"标题", "[00:01.00]a", "(间奏)", "[00:02.00]b", "[00:03.00]c"}));
  Action("N8")->trigger();
  EXPECT_EQ(SheetLines().join('\n'), sheet);
}

// Each key press is a step of 0.05, so two down give 0.9 and one up 0.95; Alt+0 goes straight back
// to 1. The space in " 1×" matters: without it, 1.1× would match too.
TEST_F(TimingToolsTest, SpeedKeysChangeTheSpeedTheSeekBarShows) {
  LoadSong(TestSong());
  EXPECT_TRUE(SeekClockText(*form_).endsWith(" 1×")) << SeekClockText(*form_).toStdString();
  Press(Qt::Key_Down, Qt::AltModifier);
  Press(Qt::Key_Down, Qt::AltModifier);
  EXPECT_TRUE(SeekClockText(*form_).endsWith(" 0.9×")) << SeekClockText(*form_).toStdString();
  Press(Qt::Key_Up, Qt::AltModifier);
  EXPECT_TRUE(SeekClockText(*form_).endsWith(" 0.95×")) << SeekClockText(*form_).toStdString();
  Press(Qt::Key_0, Qt::AltModifier);
  EXPECT_TRUE(SeekClockText(*form_).endsWith(" 1×")) << SeekClockText(*form_).toStdString();
  EXPECT_TRUE(prompts_->errors.empty());
}

}  // namespace
}  // namespace app_test
