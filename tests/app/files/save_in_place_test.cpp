// 保存到原文件: the sheet's own file written without a dialog, confirmed in
// the status bar; a sheet without a file of its own, or read from another
// lyric format, goes through the save dialog instead.

#include <QPlainTextEdit>
#include <QStatusBar>

#include <fstream>
#include <iterator>

#include "app/base/qt_compat.h"
#include "app/files/lrc_save_target.h"
#include "tests/app/file_bytes.h"
#include "tests/app/draft_helpers.h"
#include "tests/app/window_fixture.h"
#include "tests/app/window_controls.h"

namespace app_test {
namespace {

class SaveInPlaceTest : public WindowTest {
 protected:
  void SaveInPlace() {
    Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(prompts_->errors.empty()) << prompts_->errors.front().toStdString();
  }
};

TEST_F(SaveInPlaceTest, WritesTheOpenedFileWithoutADialog) {
  const std::filesystem::path file = TempPath("歌.lrc");
  std::ofstream(file, std::ios::binary) << "[00:01.00]一\r\n";
  prompts_->open_answers.push_back(app::ToQt(file.string()));
  Action("LRC1")->trigger();
  CommitText(Sheet(*form_), "我");

  SaveInPlace();

  EXPECT_TRUE(prompts_->save_titles.empty());
  EXPECT_TRUE(prompts_->questions.empty());
  EXPECT_TRUE(prompts_->informs.empty());
  EXPECT_NE(ReadBytes(file).find("我"), std::string::npos);
  EXPECT_FALSE(Sheet(*form_)->document()->isModified());
  EXPECT_TRUE(StatusBar(*form_)->currentMessage().contains(app::ToQt(file.string())));
}

// The first save picks the file; from then on the sheet has one.
TEST_F(SaveInPlaceTest, ANewSheetIsSavedThroughTheDialogOnce) {
  const std::filesystem::path file = TempPath("新.lrc");
  SetSheet("[00:01.00]一");
  prompts_->save_answers.push_back(app::ToQt(file.string()));
  SaveInPlace();
  ASSERT_EQ(prompts_->save_titles.size(), 1U);
  EXPECT_NE(ReadBytes(file).find("一"), std::string::npos);

  CommitText(Sheet(*form_), "二");
  SaveInPlace();
  EXPECT_EQ(prompts_->save_titles.size(), 1U);
  EXPECT_NE(ReadBytes(file).find("二"), std::string::npos);
}

TEST(InPlaceTargetTest, OnlyLrcAndLyricTextAreWrittenInPlace) {
  const struct {
    const char* path;
    bool in_place;
  } cases[] = {
      {"", false},          {"/m/歌.lrc", true},  {"/m/歌.LRC", true},   {"/m/歌.txt", true},
      {"/m/歌", true},      {"/m/歌.srt", false}, {"/m/歌.ass", false},  {"/m/歌.ttml", false},
      {"/m/歌.yrc", false}, {"/m/歌.qrc", false}, {"/m/歌.lys", false},
  };
  for (const auto& c : cases) {
    app::SheetFile file;
    if (*c.path != '\0') file.Remember(QString::fromUtf8(c.path));
    EXPECT_EQ(app::InPlaceTarget(file).has_value(), c.in_place) << c.path;
  }
}

}  // namespace
}  // namespace app_test
