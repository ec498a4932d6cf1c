// Saving over the sheet's own file when something else wrote it since it was
// loaded or saved: another Tarvelo, another program, or nothing that matters.

#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <fstream>
#include <functional>
#include <iterator>

#include "app/base/qt_compat.h"
#include "tests/app/file_bytes.h"
#include "tests/app/draft_helpers.h"
#include "tests/app/window_fixture.h"
#include "tests/app/window_controls.h"

namespace app_test {
namespace {

using namespace std::chrono_literals;

bool AskedAboutTheChange(const ScriptedPrompts& prompts) {
  return std::any_of(prompts.questions.begin(), prompts.questions.end(),
                     [](const QString& question) { return question.contains("已被其他程序改动"); });
}

class ChangedOnDiskTest : public WindowTest {
 protected:
  ChangedOnDiskTest() { std::ofstream(file_, std::ios::binary) << "[00:01.00]一\r\n"; }

  void Open(TForm1& window, ScriptedPrompts& prompts) {
    prompts.open_answers.push_back(app::ToQt(file_.string()));
    window.findChild<QAction*>("LRC1")->trigger();
    ASSERT_TRUE(prompts.errors.empty());
  }

  // Ctrl+S to the sheet's own file, agreeing to replace it; then answer to the question about the change, if any.
  void SaveOver(TForm1& window, ScriptedPrompts& prompts, app::Answer answer = app::Answer::kYes) {
    prompts.questions.clear();
    prompts.save_answers.push_back(app::ToQt(file_.string()));
    prompts.ask_answers = {app::Answer::kYes, answer};
    window.findChild<QAction*>("N4")->trigger();
    prompts.ask_answers.clear();
    ASSERT_TRUE(prompts.errors.empty()) << prompts.errors.front().toStdString();
  }

  void Edit(TForm1& window, const QString& text) { CommitText(Sheet(window), text); }

  std::filesystem::path file_ = TempPath("歌.lrc");
};

// Two windows on one file: the second save asks, and No leaves the first
// window's words on disk and this window's edit unsaved.
TEST_F(ChangedOnDiskTest, ASaveFromAnotherWindowIsNotOverwrittenUnasked) {
  QTemporaryDir other_drafts;
  auto other_prompts = std::make_unique<ScriptedPrompts>();
  ScriptedPrompts& other = *other_prompts;
  TForm1 other_window("fakesink sync=true", std::move(other_prompts),
                      app::DraftKeeping{other_drafts.path().toStdString(), 10s});
  Open(*form_, *prompts_);
  Open(other_window, other);

  Edit(other_window, "他");
  SaveOver(other_window, other);
  EXPECT_FALSE(AskedAboutTheChange(other));
  const std::string theirs = ReadBytes(file_);
  ASSERT_NE(theirs.find("他"), std::string::npos);

  Edit(*form_, "我");
  SaveOver(*form_, *prompts_, app::Answer::kNo);
  EXPECT_TRUE(AskedAboutTheChange(*prompts_));
  EXPECT_EQ(ReadBytes(file_), theirs);
  EXPECT_TRUE(prompts_->informs.empty());
  EXPECT_TRUE(Sheet(*form_)->document()->isModified());

  SaveOver(*form_, *prompts_, app::Answer::kYes);
  EXPECT_NE(ReadBytes(file_).find("我"), std::string::npos);
  // What this window wrote is its own: the next save does not ask.
  Edit(*form_, "又");
  SaveOver(*form_, *prompts_);
  EXPECT_FALSE(AskedAboutTheChange(*prompts_));
}

struct OutsideChange {
  const char* name;
  std::function<void(const std::filesystem::path&)> make;
  bool asks;
};

TEST_F(ChangedOnDiskTest, OnlyAChangedContentAsks) {
  const OutsideChange changes[] = {
      {"rewritten, same size", [](const std::filesystem::path& file) { std::ofstream(file) << "[00:01.00]二\r\n"; }, true},
      {"appended", [](const std::filesystem::path& file) { std::ofstream(file, std::ios::app) << "三"; }, true},
      {"emptied", [](const std::filesystem::path& file) { std::ofstream{file}; }, true},
      {"touched only",
       [](const std::filesystem::path& file) {
         std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + 1h);
       },
       false},
      {"removed", [](const std::filesystem::path& file) { std::filesystem::remove(file); }, false},
      {"nothing", [](const std::filesystem::path&) {}, false},
  };
  for (const OutsideChange& change : changes) {
    SCOPED_TRACE(change.name);
    std::ofstream(file_, std::ios::binary) << "[00:01.00]一\r\n";
    prompts_->ask_answers = {app::Answer::kNo};
    Open(*form_, *prompts_);
    Edit(*form_, "我");
    change.make(file_);
    SaveOver(*form_, *prompts_, app::Answer::kNo);
    EXPECT_EQ(AskedAboutTheChange(*prompts_), change.asks);
    EXPECT_EQ(ReadBytes(file_).find("我") != std::string::npos, !change.asks);
  }
}

}  // namespace
}  // namespace app_test
