// Pairs in the window: a line and its translation and romanization are
// stamped, nudged, dragged, shifted and sorted as one, each change one undo
// step; translations are pasted and taken out, pinyin added, and the preview
// shows them with their line.

#include <QAbstractButton>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include <functional>
#include <vector>

#include "app/preview/karaoke_view.h"
#include "app/translation/companion_marks.h"
#include "app/waveform/tag_markers.h"
#include "app/waveform/waveform_view.h"
#include "lyrics/line_pairs.h"
#include "tests/app/window_fixture.h"
#include "tests/app/window_controls.h"

namespace app_test {
namespace {

using enum lyrics::LineRole;

// Runs the window's commands on short sheets and compares the resulting text, and often the role
// of each line. A companion belongs to its original in one of two ways: it has the same time tag,
// or, where it has no time, a mark in the document ties it to the line. Roles() therefore reads
// both the text and the marks, while SheetLines() shows the text alone. The paste and pinyin
// helpers set the dialog's answer first and trigger the action second, since the answer is needed
// while the action runs. Several tests then take one step back and expect the former sheet or
// roles.
class PairsTest : public WindowTest {
 protected:
  // The next 粘贴翻译… dialog is given this text and accepted.
  void AnswerPaste(const QString& translation) {
    // The text is captured by value because the lambda runs later, when an action opens the dialog
    // and the caller's string may be gone.
    prompts_->run_dialog = [translation](QDialog& dialog) {
      dialog.findChild<QPlainTextEdit*>("TranslationText")->setPlainText(translation);
      return true;
    };
  }

  // Untimed lines with their translations pasted under them.
  void PasteTranslation(const QString& lyrics, const QString& translation) {
    // The sheet is replaced first, so each call starts from these lyrics alone and a test may call
    // it again midway.
    SetSheet(lyrics);
    AnswerPaste(translation);
    Action("PasteTranslation")->trigger();
  }

  // 生成拼音 with the tone style (the radio button's name), replacing or not.
  void AddRomanization(const char* tones, bool replace = false) {
    prompts_->run_dialog = [tones, replace](QDialog& dialog) {
      dialog.findChild<QAbstractButton*>(tones)->setChecked(true);
      dialog.findChild<QAbstractButton*>("ReplaceExisting")->setChecked(replace);
      return true;
    };
    Action("AddRomanization")->trigger();
  }

  // Works out the roles from the current text and marks on each call, so it can be compared before
  // and after an edit. Untimed pairs show up only through the marks.
  std::vector<lyrics::LineRole> Roles() const {
    lyrics::SheetLines lines;
    for (const QString& line : SheetLines()) lines.push_back(line.toStdString());
    return lyrics::LineRoles(lines, app::MarksOf(*Sheet(*form_)->document()));
  }

  // The leading tags as text, empty for an untimed line. Comparing them between lines checks that
  // a pair shares one time without knowing which time was stamped.
  static QString Tags(const QString& line) {
    return QString::fromStdString(std::string(lyrics::LeadingTagsOf(line.toStdString())));
  }

  // The selection stops before the line break, so the next line isn't touched by it. If a command
  // still changes the companions, that comes from the pairing.
  void SelectLine(int line) {
    PutCaretOnLine(line);
    QTextCursor caret = Sheet(*form_)->textCursor();
    caret.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    Sheet(*form_)->setTextCursor(caret);
  }
};

// The blank line in the pasted translation is skipped: 下一个 goes under 次へ, giving four lines with
// the originals at 0 and 2. That is why the caret must go from 0 to 2 after a stamp.
TEST_F(PairsTest, F2StampsAPairInOneUndoStepAndMovesToTheNextOriginal) {
  PasteTranslation("君が好き\n次へ", "我喜欢你\n\n下一个");
  ASSERT_EQ(SheetLines(), (QStringList{"君が好き", "我喜欢你", "次へ", "下一个"}));
  EXPECT_EQ(Roles(), (std::vector{kOriginal, kTranslation, kOriginal, kTranslation}));
  LoadSong(TestSong());
  PutCaretOnLine(0);
  Press(Qt::Key_F2);
  EXPECT_EQ(CaretLine(), 2);
  // Gives the song time to move on. Without it both stamps could carry the same time and the last
  // check on the tags would fail.
  QTest::qWait(300);
  Press(Qt::Key_F2);
  QStringList lines = SheetLines();
  ASSERT_FALSE(Tags(lines[0]).isEmpty());
  EXPECT_EQ(Tags(lines[1]), Tags(lines[0]));
  EXPECT_EQ(Tags(lines[3]), Tags(lines[2]));
  EXPECT_NE(Tags(lines[2]), Tags(lines[0]));

  Action("N8")->trigger();
  lines = SheetLines();
  EXPECT_FALSE(Tags(lines[1]).isEmpty());
  EXPECT_EQ(lines.mid(2), (QStringList{"次へ", "下一个"}));
  // F3 on the translation takes the pair's tag off both, and they stay a pair.
  PutCaretOnLine(1);
  Press(Qt::Key_F3);
  EXPECT_EQ(SheetLines(), (QStringList{"君が好き", "我喜欢你", "次へ", "下一个"}));
  EXPECT_EQ(Roles(), (std::vector{kOriginal, kTranslation, kOriginal, kTranslation}));
}

// Undoing the paste leaves no line marked as a companion of another; Redo
// gives the pairs back.
TEST_F(PairsTest, AnUndonePasteLeavesLinesAlone) {
  // Neither text has tags, so the pairing rests on the marks alone. The step back must drop them
  // with the pasted lines, and redo must restore them as well as the text.
  PasteTranslation("一\n二", "one\ntwo");
  Action("N8")->trigger();
  ASSERT_EQ(SheetLines(), (QStringList{"一", "二"}));
  EXPECT_EQ(Roles(), (std::vector{kAlone, kAlone}));
  Sheet(*form_)->redo();
  EXPECT_EQ(Roles(), (std::vector{kOriginal, kTranslation, kOriginal, kTranslation}));
}

// F4 leaves the pair a pair, untimed; Undo gives the tags back.
TEST_F(PairsTest, ClearingAllTagsKeepsPairs) {
  // The first three lines are grouped by their shared 1 s tag, and 次 at 2 s stands alone. Once the
  // tags are gone that clue is lost, so the roles hold only if clearing also marks the companions.
  SetSheet("[00:01.00]君\n[00:01.00]你\n[00:01.00]kimi\n[00:02.00]次");
  Press(Qt::Key_F4);
  EXPECT_EQ(SheetLines(), (QStringList{"君", "你", "kimi", "次"}));
  EXPECT_EQ(Roles(), (std::vector{kOriginal, kTranslation, kRomanization, kAlone}));
  Action("N8")->trigger();
  EXPECT_EQ(SheetLines(), (QStringList{"[00:01.00]君", "[00:01.00]你", "[00:01.00]kimi", "[00:02.00]次"}));
}

// One row of the table below. The act must make exactly one undo step, because the loop goes back
// once and expects the starting sheet.
struct PairMove {
  const char* name;
  QString sheet;
  std::function<void()> act;
  QStringList expected;
};

// Each moves the pair as one, one undo step.
TEST_F(PairsTest, NudgeShiftAndSortKeepPairsTogether) {
  // A pair at 20 s stands before a group of three at 10 s, so sorting has to move whole groups
  // past each other and keep the order inside them.
  const QString sheet = "[00:20.00]後\n[00:20.00]后\n[00:10.00]前\n[00:10.00]前面\n[00:10.00]mae";
  const std::vector<PairMove> moves = {
      {"nudge from the translation", sheet,
       [this] {
         // The caret is on the translation, yet the original above it must go from 20.00 to 20.10
         // too.
         PutCaretOnLine(1);
         Press(Qt::Key_Right, Qt::AltModifier);
       },
       {"[00:20.10]後", "[00:20.10]后", "[00:10.00]前", "[00:10.00]前面", "[00:10.00]mae"}},
      {"shift of a selected original", sheet,
       [this] {
         SelectLine(2);
         prompts_->shift_answers.push_back({500, app::ShiftScope::kSelectedLines});
         Press(Qt::Key_T, Qt::ControlModifier);
       },
       {"[00:20.00]後", "[00:20.00]后", "[00:10.50]前", "[00:10.50]前面", "[00:10.50]mae"}},
      {"sort", sheet, [this] { Action("SortByTime")->trigger(); },
       {"[00:10.00]前", "[00:10.00]前面", "[00:10.00]mae", "[00:20.00]後", "[00:20.00]后"}},
  };
  for (const PairMove& move : moves) {
    SCOPED_TRACE(move.name);
    SetSheet(move.sheet);
    move.act();
    EXPECT_EQ(SheetLines(), move.expected);
    Action("N8")->trigger();
    EXPECT_EQ(SheetLines().join('\n'), move.sheet);
  }
}

TEST_F(PairsTest, ReStampingAnOriginalRetimesItsCompanions) {
  SetSheet("[00:05.00]一\n[00:05.00]one\n二");
  LoadSong(TestSong());
  PutCaretOnLine(0);
  Press(Qt::Key_F2, Qt::ShiftModifier);
  const QStringList lines = SheetLines();
  EXPECT_NE(Tags(lines[0]), "[00:05.00]");
  EXPECT_EQ(Tags(lines[1]), Tags(lines[0]));
  EXPECT_EQ(CaretLine(), 2);
}

TEST_F(PairsTest, SortKeepsAnUntimedTranslationUnderItsLine) {
  PasteTranslation("後\n前", "后\n前面");
  QTextCursor(Sheet(*form_)->document()->findBlockByNumber(0)).insertText("[00:30.00]");
  QTextCursor(Sheet(*form_)->document()->findBlockByNumber(2)).insertText("[00:10.00]");
  Action("SortByTime")->trigger();
  EXPECT_EQ(SheetLines(), (QStringList{"[00:10.00]前", "前面", "[00:30.00]後", "后"}));
  EXPECT_EQ(Roles(), (std::vector{kOriginal, kTranslation, kOriginal, kTranslation}));
}

// A shift of nearly every line rewrites them at once; an untimed translation
// stays its line's, and Undo keeps it too.
TEST_F(PairsTest, ShiftingALongSheetKeepsUntimedTranslations) {
  QStringList lyrics, translation;
  for (int i = 0; i < 100; ++i) {
    lyrics << QStringLiteral("词%1").arg(i);
    translation << QStringLiteral("word %1").arg(i);
  }
  PasteTranslation(lyrics.join('\n'), translation.join('\n'));
  // Every line timed but the first translation.
  for (int line = 0; line < 200; ++line) {
    // With no tag of its own, this line depends on its mark, which a rewrite of the text around it
    // could lose.
    if (line == 1) continue;
    QTextCursor(Sheet(*form_)->document()->findBlockByNumber(line))
        .insertText(QStringLiteral("[00:%1.00]").arg(10 + line / 2 % 50));
  }
  std::vector<lyrics::LineRole> pairs;
  for (int i = 0; i < 100; ++i) pairs.insert(pairs.end(), {kOriginal, kTranslation});
  ASSERT_EQ(Roles(), pairs);
  prompts_->shift_answers.push_back({500, app::ShiftScope::kAllLines});
  Action("ShiftTimes")->trigger();
  EXPECT_EQ(SheetLines()[0], "[00:10.50]词0");
  EXPECT_EQ(Roles(), pairs);
  Action("N8")->trigger();
  EXPECT_EQ(SheetLines()[0], "[00:10.00]词0");
  EXPECT_EQ(Roles(), pairs);
}

TEST_F(PairsTest, AMarkerDragMovesThePairAndCompanionsHaveNoMarkers) {
  SetSheet("[00:01.00]一\n[00:02.00]二\n[00:02.00]two\n三");
  app::WaveformView& view = *Waveform(*form_);
  ASSERT_EQ(view.Markers()->All().size(), 2u);
  EXPECT_EQ(view.Markers()->Label(1), "二");
  EXPECT_EQ(view.Markers()->Label(2), "");
  const auto point = [&](std::int64_t ms) {
    return QPoint(static_cast<int>(view.DetailAxis().X(ms)), view.DetailRect().center().y());
  };
  QTest::mousePress(&view, Qt::LeftButton, {}, point(2'000));
  QTest::mouseMove(&view, point(2'500));
  QTest::mouseRelease(&view, Qt::LeftButton, {}, point(2'500));
  const QStringList lines = SheetLines();
  // The drop lands on a whole pixel, so the exact time depends on the zoom. The test asks only
  // that the time changed and that both lines agree.
  EXPECT_NE(Tags(lines[1]), "[00:02.00]");
  EXPECT_EQ(Tags(lines[2]), Tags(lines[1]));
  EXPECT_EQ(view.Markers()->All().size(), 2u);
  Action("N8")->trigger();
  EXPECT_EQ(SheetLines().mid(1, 2), (QStringList{"[00:02.00]二", "[00:02.00]two"}));
}

TEST_F(PairsTest, WordModeStampsTheOriginalsUnitsAndTheTranslationKeepsTheLineTime) {
  PasteTranslation("你好", "hello");
  LoadSong(TestSong());
  Action("WordMode")->trigger();
  PutCaretOnLine(1);  // on the translation: its original is timed
  for (int press = 0; press < 3; ++press) {
    Press(Qt::Key_F2);
    QTest::qWait(50);
  }
  const QStringList lines = SheetLines();
  // 你好 has two units: two presses start them and the third ends the last, which makes three inline
  // tags. The translation takes just the line tag.
  EXPECT_EQ(lines[0].count('<'), 3) << lines[0].toStdString();
  EXPECT_EQ(lines[1], Tags(lines[0]) + "hello");
}

TEST_F(PairsTest, PastingAMismatchChangesNothingAndNamesWhereTheyPart) {
  SetSheet("一\n二\n\n三");
  AnswerPaste("one\n\ntwo");
  Action("PasteTranslation")->trigger();
  EXPECT_EQ(SheetLines(), (QStringList{"一", "二", "", "三"}));
  ASSERT_EQ(prompts_->errors.size(), 1u);
  // The first stanzas differ in size: they part at the sheet's line 2, the translation's line 3.
  EXPECT_TRUE(prompts_->errors[0].contains("第 2 行") && prompts_->errors[0].contains("第 3 行"))
      << prompts_->errors[0].toStdString();

  // Starts over with a half-timed sheet: "one" copies the tag of its line, while "two" stays
  // untimed and is tied by its mark. Removing the translation must find both kinds.
  PasteTranslation("[00:01.00]一\n二", "one\ntwo");
  EXPECT_EQ(SheetLines(), (QStringList{"[00:01.00]一", "[00:01.00]one", "二", "two"}));
  Action("RemoveTranslation")->trigger();
  EXPECT_EQ(SheetLines(), (QStringList{"[00:01.00]一", "二"}));
}

TEST_F(PairsTest, PinyinGoesPerUnitAndACorrectionStaysUnlessReplaced) {
  SetSheet("[00:01.00]<00:01.00>银<00:01.40>行<00:02.00>\n[00:01.00]银行的翻译");
  AddRomanization("ToneNumbers");
  // 银 and 行 are separate timed units and are read one by one, so 行 gives xing2 and not the hang2
  // of the word 银行. The new line goes below the translation.
  EXPECT_EQ(SheetLines().at(2), "[00:01.00]yin2 xing2");
  EXPECT_EQ(Roles(), (std::vector{kOriginal, kTranslation, kRomanization}));
  QTextCursor caret(Sheet(*form_)->document()->findBlockByNumber(2));
  caret.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  // Corrects the reading by hand. The next run asks for tone marks without replacing, so the line
  // must keep even its tone numbers.
  caret.insertText("[00:01.00]yin2 hang2");
  AddRomanization("ToneMarks");
  EXPECT_EQ(SheetLines().at(2), "[00:01.00]yin2 hang2");

  // Simplified to Traditional: the translation too, never the romanization.
  Action("N17")->trigger();
  EXPECT_EQ(SheetLines().mid(1), (QStringList{"[00:01.00]銀行的翻譯", "[00:01.00]yin2 hang2"}));
  AddRomanization("ToneMarks", true);
  EXPECT_EQ(SheetLines().at(2), "[00:01.00]yín xíng");
}

TEST_F(PairsTest, ThePreviewShowsCompanionsSmallerAndTheViewSwitchHidesThem) {
  SetSheet("[00:00.00]<00:00.00>一<00:01.00>\n[00:00.00]one\n[00:05.00]二");
  LoadSong(TestSong());
  // Measured before the preview opens, as the height is expected to grow once a companion is shown
  // with its line.
  const int karaoke_alone = form_->findChild<app::KaraokeView*>()->height();
  Press(Qt::Key_F9);
  ASSERT_TRUE(form_->PreviewOn());
  QListWidget& list = *PreviewList(*form_);
  EXPECT_LT(list.item(1)->font().pixelSize(), list.font().pixelSize());
  EXPECT_FALSE(list.item(1)->isHidden());
  EXPECT_GT(form_->findChild<app::KaraokeView*>()->height(), karaoke_alone);
  ASSERT_TRUE(Action("ShowCompanions")->isChecked());
  Action("ShowCompanions")->trigger();
  EXPECT_FALSE(Action("ShowCompanions")->isChecked());
  // Row 1 is the companion and is hidden, not removed, so row 2 is still the next original.
  EXPECT_TRUE(list.item(1)->isHidden());
  EXPECT_FALSE(list.item(2)->isHidden());
}

}  // namespace
}  // namespace app_test
