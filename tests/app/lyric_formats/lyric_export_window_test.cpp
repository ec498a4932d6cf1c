// 文件 → 导出为 ▸ and 编辑 → 检查时间 in the window: what an export writes,
// where its lines end, and the list of problems that comes first.
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>

#include <fstream>
#include <iterator>

#include "app/lyric_formats/line_end_cap_dialog.h"
#include "app/lyric_formats/lyric_format_commands.h"
#include "app/lyric_formats/time_problem_list.h"
#include "formats/format_registry.h"
#include "tests/app/file_bytes.h"
#include "tests/app/window_fixture.h"
#include "tests/app/window_controls.h"

namespace app_test {
namespace {

using formats::LyricFormat;

QString Name(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// A word-timed line with its translation, and a line timed as a whole.
const QString kSheet = QStringLiteral(
    "[00:01.00]<00:01.00>春<00:01.50>眠<00:02.20>\n"
    "[00:01.00]Spring sleep\n"
    "[00:03.00]不觉晓");
const lyrics::SheetLines kSheetLines = {"[00:01.00]<00:01.00>春<00:01.50>眠<00:02.20>", "[00:01.00]Spring sleep",
                                        "[00:03.00]不觉晓"};

class LyricExportWindow : public OwnSettingsWindowTest {
 protected:
  // Exports through the command, to name (no extension: the command adds it).
  void Export(const char* command, const char* name) {
    prompts_->save_answers.push_back(Name(TempPath(name)));
    Action(command)->trigger();
  }
  app::TimeProblemList* ProblemList() const { return form_->findChild<app::TimeProblemList*>("TimeProblemList"); }
  formats::TimedLyrics ReadExport(const char* name, LyricFormat format) const {
    return formats::ReadLyricsBytes(ReadBytes(TempPath(name)), format).lyrics;
  }
};

TEST_F(LyricExportWindow, ExportsWriteWhatTheFormatsWriterWritesForTheSheet) {
  ArtistField(*form_)->setText("孟浩然");
  TitleField(*form_)->setText("春晓");
  SetSheet(kSheet);
  const lyrics::LrcHeader header{"春晓", "孟浩然", "", ""};
  const struct {
    const char* command;
    LyricFormat format;
    const char* file;
  } cases[] = {{"ExportAss", LyricFormat::kAss, "a.ass"},
               {"ExportTtml", LyricFormat::kTtml, "a.ttml"},
               {"ExportYrc", LyricFormat::kYrc, "a.yrc"}};
  for (const auto& [command, format, file] : cases) {
    SCOPED_TRACE(command);
    Export(command, "a");
    ASSERT_TRUE(prompts_->errors.empty()) << prompts_->errors.front().toStdString();
    EXPECT_EQ(ReadBytes(TempPath(file)),
              formats::WriteLyricsText(formats::FromLrc({header, kSheetLines}), format, {}));
    EXPECT_EQ(prompts_->proposed_names.back(), "孟浩然-春晓");
  }
  EXPECT_TRUE(prompts_->questions.empty());  // nothing for the check to find
}

// The last line ends at the song's end; the others at the next line, or as
// far as the cap the user set (kept for the next run).
TEST_F(LyricExportWindow, LinesEndAtTheNextLineTheCapOrTheSongsEnd) {
  SetSheet("[00:01.00]一\n[00:09.00]二\n[00:17.00]三");
  prompts_->run_dialog = [](QDialog& dialog) {
    dialog.findChild<QDoubleSpinBox*>("LineEndCapSeconds")->setValue(2.5);
    return true;
  };
  Action("EditLineEndCap")->trigger();
  OpenWindow();
  SetSheet("[00:01.00]一\n[00:02.00]二\n[00:09.00]三");
  Export("ExportSrt", "no_song");
  std::vector<formats::TimedLine> lines = ReadExport("no_song.srt", LyricFormat::kSrt).lines;
  ASSERT_EQ(lines.size(), 3U);
  EXPECT_EQ(lines[0].end_ms, 2'000);
  EXPECT_EQ(lines[1].end_ms, 4'500);
  EXPECT_EQ(lines[2].end_ms, 11'500);

  LoadSong(TestSong());  // 20 s
  QTRY_VERIFY(StatusPanel(*form_, 0)->text().endsWith("00:20"));
  SetSheet("[00:01.00]一\n[00:19.00]二");
  Export("ExportSrt", "song");
  lines = ReadExport("song.srt", LyricFormat::kSrt).lines;
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_NEAR(static_cast<double>(*lines[1].end_ms), 20'000, 100);
}

// The check runs first: its list shows, and the user may still export.
TEST_F(LyricExportWindow, ExportShowsTheProblemsFirstAndExportsOnlyIfTheUserAgrees) {
  SetSheet("[00:05.00]一\n[00:03.00]二");
  prompts_->ask_answers = {app::Answer::kNo};
  Action("ExportLys")->trigger();
  EXPECT_TRUE(prompts_->save_titles.empty());
  ASSERT_NE(ProblemList(), nullptr);
  EXPECT_TRUE(ProblemList()->isVisible());
  EXPECT_EQ(ProblemList()->Rows()->count(), 1);

  prompts_->ask_answers = {app::Answer::kYes};
  Export("ExportLys", "anyway");
  EXPECT_TRUE(std::filesystem::exists(TempPath("anyway.lys")));
  EXPECT_EQ(prompts_->questions.size(), 2U);
}

TEST_F(LyricExportWindow, CheckTimesRowsPutTheCaretOnTheirLines) {
  SetSheet("[00:01.00]一\n[00:05.00]二\n[00:03.00]三\n\n[00:08.00]<00:07.00>四");
  Action("CheckTimes")->trigger();
  QListWidget* rows = ProblemList()->Rows();
  ASSERT_EQ(rows->count(), 2) << rows->item(0)->text().toStdString();
  EXPECT_EQ(rows->item(0)->text(), "第 3 行：时间早于上一行 (00:03.00)");
  EXPECT_EQ(CaretLine(), 0);  // showing the list moves nothing
  rows->setCurrentRow(1);
  EXPECT_EQ(CaretLine(), 4);
  rows->setFocus();
  rows->setCurrentRow(0);
  QTest::keyClick(rows, Qt::Key_Return);
  EXPECT_EQ(CaretLine(), 2);
  EXPECT_TRUE(Sheet(*form_)->hasFocus());

  SetSheet("[00:01.00]一");
  Action("CheckTimes")->trigger();
  ASSERT_EQ(rows->count(), 1);
  rows->setCurrentRow(0);  // says there are none, and leads nowhere
  EXPECT_EQ(CaretLine(), 0);
}

// Lines typed above a problem move it down; the rows follow once typing pauses.
TEST_F(LyricExportWindow, TheOpenProblemListFollowsTheEdits) {
  SetSheet("[00:05.00]a\n[00:03.00]b");
  Action("CheckTimes")->trigger();
  QListWidget* rows = ProblemList()->Rows();
  ASSERT_EQ(rows->count(), 1);
  QPlainTextEdit& sheet = *Sheet(*form_);
  QTextCursor top(sheet.document());
  top.insertText("[00:01.00]new\n[00:02.00]new\n");
  QElapsedTimer waited;
  waited.start();
  while (rows->item(0)->text() == QStringLiteral("第 2 行：时间早于上一行 (00:03.00)") && waited.elapsed() < 5'000) {
    QTest::qWait(50);
  }
  EXPECT_EQ(rows->item(0)->text(), "第 4 行：时间早于上一行 (00:03.00)");
  EXPECT_EQ(rows->currentRow(), -1);
  rows->setCurrentRow(0);
  EXPECT_EQ(CaretLine(), 3);

  ProblemList()->hide();  // a closed list checks nothing
  top.insertText("[00:00.50]x\n");
  QTest::qWait(app::LyricFormatCommands::kRecheckDelayMs * 2);
  EXPECT_EQ(rows->item(0)->text(), "第 4 行：时间早于上一行 (00:03.00)");
}

}  // namespace
}  // namespace app_test
