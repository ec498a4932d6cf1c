// Word mode (F8): F2 stamps the caret line unit by unit, F3 and the nudges
// work on inline tags; saving in either inline syntax or as plain LRC; the
// karaoke preview fills the sung line.

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <fstream>
#include <iterator>

#include "app/preview/karaoke_view.h"
#include "lyrics/inline_tags.h"
#include "lyrics/time_tag.h"
#include "tests/app/file_bytes.h"
#include "tests/app/window_fixture.h"
#include "tests/app/window_controls.h"

namespace app_test {
namespace {

using WordModeTest = WindowTest;

QString Name(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

void CaretToLineEnd(QPlainTextEdit& sheet) {
  QTextCursor caret = sheet.textCursor();
  caret.movePosition(QTextCursor::EndOfBlock);
  sheet.setTextCursor(caret);
}

// The text the sheet marks as the next unit to stamp; empty when none.
QString NextUnitShown(const QPlainTextEdit& sheet) {
  for (const QTextEdit::ExtraSelection& selection : sheet.extraSelections()) {
    if (selection.cursor.hasSelection()) return selection.cursor.selectedText();
  }
  return {};
}

TEST_F(WordModeTest, F2StampsEachCharacterAtThePositionThenTheEndTagAndMovesOn) {
  SetSheet("我没有\n下一句");
  LoadSong(TestSong());
  Sheet(*form_)->setFocus();
  Press(Qt::Key_F8);
  ASSERT_TRUE(form_->findChild<QAction*>("WordMode")->isChecked());
  EXPECT_EQ(NextUnitShown(*Sheet(*form_)), "我");

  std::vector<std::pair<std::int64_t, std::int64_t>> windows;
  for (int press = 0; press < 4; ++press) {
    QTest::qWait(250);
    const std::int64_t before_ms = form_->PositionMs();
    Press(Qt::Key_F2);
    windows.emplace_back(before_ms, form_->PositionMs());
    if (press < 2) {
      EXPECT_EQ(CaretLine(), 0);
      EXPECT_EQ(NextUnitShown(*Sheet(*form_)), QString("没有").at(press));
    }
  }
  const std::string line = SheetLines().at(0).toStdString();
  const lyrics::WordTags tags = lyrics::ReadWordTags(line);
  ASSERT_EQ(tags.inline_tags.size(), 4u) << line;
  ASSERT_EQ(tags.line_tags.size(), 1u) << line;
  EXPECT_EQ(tags.line_tags[0].ms, tags.inline_tags[0].ms);
  for (std::size_t i = 0; i < windows.size(); ++i) {
    EXPECT_GE(tags.inline_tags[i].ms, windows[i].first - 30) << i;
    EXPECT_LE(tags.inline_tags[i].ms, windows[i].second + 30) << i;
  }
  EXPECT_EQ(lyrics::WithoutInlineTags(line).substr(10), "我没有");
  EXPECT_EQ(line.substr(line.size() - 10, 1), "<");  // the end tag closes the line
  EXPECT_EQ(CaretLine(), 1);
  EXPECT_EQ(NextUnitShown(*Sheet(*form_)), "下");

  // Each press is one undo step.
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(lyrics::ReadWordTags(SheetLines().at(0).toStdString()).inline_tags.size(), 3u);
  EXPECT_TRUE(prompts_->errors.empty());
}

TEST_F(WordModeTest, F3AndTheNudgesWorkOnInlineTagsAndF8OffRestoresLineTiming) {
  SetSheet("[00:01.00]<00:01.00>我<00:01.50>没<00:02.00>\n二");
  Press(Qt::Key_F8);
  CaretToLineEnd(*Sheet(*form_));
  Press(Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(SheetLines().at(0), "[00:01.00]<00:01.00>我<00:01.50>没<00:02.10>");
  EXPECT_TRUE(Sheet(*form_)->textCursor().atBlockEnd());

  // Caret between 我 and 没: the tag that starts 没 moves, never before 我's.
  QTextCursor caret = Sheet(*form_)->textCursor();
  caret.setPosition(caret.block().position() + static_cast<int>(QString("[00:01.00]<00:01.00>我<00:01.50>").size()));
  Sheet(*form_)->setTextCursor(caret);
  for (int i = 0; i < 7; ++i) Press(Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(SheetLines().at(0), "[00:01.00]<00:01.00>我<00:01.00>没<00:02.10>");

  Press(Qt::Key_F3);
  EXPECT_EQ(SheetLines().at(0), "[00:01.00]<00:01.00>我<00:01.00>没");
  EXPECT_EQ(CaretLine(), 0);

  Press(Qt::Key_F8);
  Press(Qt::Key_Right, Qt::AltModifier);  // line mode again: the line tag moves
  EXPECT_EQ(SheetLines().at(0), "[00:01.10]<00:01.00>我<00:01.00>没");
  EXPECT_TRUE(prompts_->errors.empty());
}

TEST_F(WordModeTest, AnEsLyricFileIsStampedAndSavedInItsSyntaxOrTheOneChosen) {
  const std::filesystem::path file = TempPath("es.lrc");
  std::ofstream(file, std::ios::binary) << "[00:01.00]我[00:01.50]没[00:02.00]\r\n你好\r\n";
  prompts_->open_answers.push_back(Name(file));
  Action("LRC1")->trigger();
  LoadSong(TestSong());
  PutCaretOnLine(1);
  Press(Qt::Key_F8);
  for (int press = 0; press < 3; ++press) Press(Qt::Key_F2);
  const std::string second = SheetLines().at(1).toStdString();
  EXPECT_EQ(lyrics::ReadWordTags(second).syntax, lyrics::InlineSyntax::kEsLyric) << second;
  EXPECT_EQ(lyrics::ReadWordTags(second).inline_tags.size(), 2u) << second;  // 好 and the end

  SetSheet("[00:01.00]我[00:01.50]没[00:02.00]");
  TitleField(*form_)->clear();  // the song gave its title
  const std::string header = "[ti:]\r\n[ar:]\r\n[al:]\r\n[by:]\r\n";
  prompts_->save_answers = {Name(TempPath("same")), Name(TempPath("a2")), Name(TempPath("plain"))};
  Action("N4")->trigger();
  form_->findChild<QAction*>("SaveInA2")->trigger();
  form_->findChild<QAction*>("ExportPlainLrc")->trigger();
  EXPECT_EQ(ReadBytes(TempPath("same.lrc")), header + "[00:01.00]我[00:01.50]没[00:02.00]\r\n");
  EXPECT_EQ(ReadBytes(TempPath("a2.lrc")), header + "[00:01.00]<00:01.00>我<00:01.50>没<00:02.00>\r\n");
  EXPECT_EQ(ReadBytes(TempPath("plain.lrc")), header + "[00:01.00]我没\r\n");
  EXPECT_EQ(SheetLines(), (QStringList{"[00:01.00]我[00:01.50]没[00:02.00]"}));
  EXPECT_TRUE(prompts_->errors.empty());
}

// ESLyric dropped a first word time of its own and read bracketed words as
// tags without a word: now the lines and how are named before anything is
// written, and No writes nothing.
TEST_F(WordModeTest, SavingInASyntaxThatCannotHoldALineAsksFirst) {
  SetSheet("[00:01.00]<00:01.20>我<00:01.50>没\n[00:03.00]<00:03.00>a[00:09.00]b\n[00:04.00]<00:04.00>c");
  TitleField(*form_)->clear();
  prompts_->ask_answers = {app::Answer::kNo, app::Answer::kYes};
  prompts_->save_answers = {Name(TempPath("es"))};
  form_->findChild<QAction*>("SaveInEsLyric")->trigger();
  ASSERT_EQ(prompts_->questions.size(), 1U);
  EXPECT_EQ(prompts_->questions[0],
            "以 ESLyric 格式保存时，下列各行的时间无法原样保留：\n"
            "第 1 行：第一个字的时间 00:01.20 与行时间 00:01.00 不同；ESLyric 格式以行时间作为第一个字的开始，00:01.20 将被舍去\n"
            "第 2 行：歌词中的“[00:09.00]”在 ESLyric 格式中会被读作时间标签\n"
            "仍要保存吗？");
  EXPECT_TRUE(prompts_->save_titles.empty());

  form_->findChild<QAction*>("SaveInEsLyric")->trigger();
  EXPECT_EQ(ReadBytes(TempPath("es.lrc")),
            "[ti:]\r\n[ar:]\r\n[al:]\r\n[by:]\r\n[00:01.00]我[00:01.50]没\r\n[00:03.00]a[00:09.00]b\r\n[00:04.00]c\r\n");

  prompts_->save_answers = {Name(TempPath("a2"))};
  form_->findChild<QAction*>("SaveInA2")->trigger();  // A2 holds every line: no question
  EXPECT_EQ(prompts_->questions.size(), 2U);
  EXPECT_TRUE(std::filesystem::exists(TempPath("a2.lrc")));
}

// Pauses at about position_ms and checks the view's fill against the position held.
void ExpectFillAt(TForm1& form, app::KaraokeView& view, std::int64_t position_ms, int line, double fraction_per_ms,
                  std::int64_t unit_start_ms, std::size_t begin) {
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.PositionMs() >= position_ms; }, 10'000));
  form.findChild<QAction*>("N20")->trigger();
  QTest::qWait(100);
  view.Follow(form.PositionMs());
  const std::int64_t held_ms = form.PositionMs();
  const app::KaraokeView::Shown& shown = view.Showing();
  ASSERT_TRUE(shown.line) << held_ms;
  EXPECT_EQ(*shown.line, static_cast<std::size_t>(line)) << held_ms;
  EXPECT_EQ(shown.fill.begin, begin) << held_ms;
  EXPECT_NEAR(shown.fill.fraction, (held_ms - unit_start_ms) * fraction_per_ms, 0.02) << held_ms;
  form.findChild<QAction*>("N20")->trigger();
}

TEST_F(WordModeTest, KaraokeFillsTheSungUnitInProportionToTime) {
  // 一 sung 0.5 s to 1.5 s, 二 1.5 s to 2.0 s; the plain line 2.5 s on.
  SetSheet("[00:00.50]<00:00.50>一<00:01.50>二<00:02.00>\n[00:02.50]三");
  LoadSong(TestSong());
  auto* view = form_->findChild<app::KaraokeView*>("KaraokeView");
  ASSERT_NE(view, nullptr);
  Press(Qt::Key_F9);
  ASSERT_TRUE(view->isVisible());
  EXPECT_TRUE(view->Running());
  ExpectFillAt(*form_, *view, 700, 0, 1.0 / 1000, 500, 0);
  ExpectFillAt(*form_, *view, 1600, 0, 1.0 / 500, 1500, 3);
  Press(Qt::Key_F9);
  EXPECT_FALSE(view->isVisible());
  EXPECT_FALSE(view->Running());

  SetSheet("[00:00.50]一\n[00:01.50]二");
  Press(Qt::Key_F9);
  EXPECT_FALSE(view->isVisible());  // no inline tags: the list as before
  EXPECT_TRUE(PreviewList(*form_)->isVisible());
}

}  // namespace
}  // namespace app_test
