// The close prompt: its three answers, the save it offers, and the faults of
// the original that dropped the lyrics.

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <fstream>
#include <iterator>

#include "tests/app/window_fixture.h"
#include "tests/app/window_controls.h"

namespace app_test {
namespace {

// Drives the window's close action with scripted answers and checks whether the window stays
// visible, which prompts appeared and what reached the disk. A table row supplies the answers and,
// when it has one, a save path; both must be queued before the close is triggered, because the
// prompts draw on them while it runs. Two further tests close the form directly, to cover an empty
// sheet and the error a failed save reports.
struct CloseCase {
  const char* name;
  std::vector<app::Answer> answers;
  std::optional<const char*> save_as;  // the save dialog's answer, relative to the temp folder
  bool closes;
  bool writes;
};

class ClosePromptTest : public WindowTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ClosePromptTest, AnswersDecideWhetherTheWindowCloses) {
  const CloseCase& c = GetParam();
  // A plain file here makes "file/out" impossible to create, since a path cannot pass through
  // something that is not a folder. The existing "taken.lrc" makes saving as "taken" raise a
  // second question, about replacing it.
  std::ofstream(TempPath("file")) << "x";
  std::ofstream(TempPath("taken.lrc")) << "x";
  SetSheet("[00:01.00]一");
  prompts_->ask_answers.assign(c.answers.begin(), c.answers.end());
  if (c.save_as) prompts_->save_answers.push_back(QString::fromStdString(TempPath(*c.save_as).string()));

  Action("N6")->trigger();

  // Only the first question is compared, because the "taken" row asks another after it.
  EXPECT_EQ(prompts_->questions.front(), "关闭前请确认你是否需要保存!");
  EXPECT_EQ(form_->isVisible(), !c.closes);
  EXPECT_EQ(std::filesystem::exists(TempPath("out.lrc")), c.writes);
  EXPECT_EQ(SheetLines(), (QStringList{"[00:01.00]一"}));
  EXPECT_TRUE(prompts_->informs.empty());
  if (c.writes) {
    std::ifstream in(TempPath("out.lrc"), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(bytes, "[ti:]\r\n[ar:]\r\n[al:]\r\n[by:]\r\n[encoding:utf-8]\r\n[00:01.00]一\r\n");
    EXPECT_EQ(prompts_->save_titles, (std::vector<QString>{"保存LRC歌词"}));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ClosePromptTest,
    ::testing::Values(
        CloseCase{"YesSaves", {app::Answer::kYes}, "out", true, true},
        CloseCase{"YesThenCancelledDialogStaysOpen", {app::Answer::kYes}, std::nullopt, false, false},
        CloseCase{"YesThenFailedSaveStaysOpen", {app::Answer::kYes}, "file/out", false, false},
        CloseCase{"NoCloses", {app::Answer::kNo}, std::nullopt, true, false},
        CloseCase{"CancelStaysOpen", {app::Answer::kCancel}, std::nullopt, false, false},
        CloseCase{"YesDecliningToReplaceStaysOpen", {app::Answer::kYes, app::Answer::kNo}, "taken",
                  false, false}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

TEST_F(WindowTest, EmptySheetClosesWithoutAQuestion) {
  // The artist is filled in to show that header text alone does not bring up the question when the
  // sheet is empty.
  ArtistField(*form_)->setText("歌手");
  SetSheet("");
  EXPECT_TRUE(form_->close());
  EXPECT_TRUE(prompts_->questions.empty());
}

TEST_F(WindowTest, FailedSaveOnCloseShowsTheError) {
  std::ofstream(TempPath("file")) << "x";
  SetSheet("一");
  prompts_->ask_answers.push_back(app::Answer::kYes);
  prompts_->save_answers.push_back(QString::fromStdString((TempPath("file") / "out").string()));
  EXPECT_FALSE(form_->close());
  ASSERT_EQ(prompts_->errors.size(), 1U);
  // The queued path ends in "out", so finding "out.lrc" shows that the error names the path with
  // its extension added.
  EXPECT_TRUE(prompts_->errors[0].contains("out.lrc")) << prompts_->errors[0].toStdString();
}

}  // namespace
}  // namespace app_test
