// Recovery drafts: kept while there are unsaved changes, removed by a save or a
// clean close, offered after a program was killed, and never taken from a
// program still running.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "lyrics/draft_text.h"
#include "tests/app/draft_helpers.h"
#include "tests/app/window_fixture.h"
#include "tests/playback/audio_fixtures.h"

namespace app_test {
namespace {

using namespace std::chrono_literals;

// Waits, handling events, up to a generous ceiling.
bool WaitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 10'000); }

struct Window {
  ScriptedPrompts* prompts;
  std::unique_ptr<TForm1> form;
};

class RecoveryDraftTest : public ::testing::Test {
 protected:
  // A window keeping its drafts in the shared folder every 20 ms, shown; its
  // offer of left drafts answered from the given answers.
  Window Open(std::deque<app::Answer> answers = {}) {
    auto prompts = std::make_unique<ScriptedPrompts>();
    ScriptedPrompts* scripted = prompts.get();
    scripted->ask_answers = std::move(answers);
    auto form = std::make_unique<TForm1>("fakesink sync=true", std::move(prompts),
                                         app::DraftKeeping{Folder(), 20ms});
    form->show();
    QTest::qWait(1);  // the offer comes once the event loop runs
    return {scripted, std::move(form)};
  }

  std::filesystem::path Folder() const { return drafts_.path().toStdString(); }

  std::vector<lyrics::Draft> Drafts() const { return DraftsIn(Folder()); }

  bool DraftHolds(const std::string& line) const {
    const std::vector<lyrics::Draft> drafts = Drafts();
    return drafts.size() == 1 && std::count(drafts[0].lines.begin(), drafts[0].lines.end(), line) == 1;
  }

  QTemporaryDir drafts_;
  QTemporaryDir files_;
};

TEST_F(RecoveryDraftTest, UnsavedChangesAreKeptUntilSavedOrClosed) {
  Window window = Open();
  CommitText(window.form->RichEdit1, "一");
  QTest::keyClick(window.form->RichEdit1, Qt::Key_Return);
  CommitText(window.form->RichEdit1, "二");
  ASSERT_TRUE(WaitFor([&] { return DraftHolds("二"); }));
  EXPECT_EQ(Drafts()[0].caret_line, 1);

  window.prompts->save_answers.push_back(QString::fromStdString(files_.filePath("saved").toStdString()));
  window.form->N4->trigger();
  ASSERT_TRUE(WaitFor([&] { return Drafts().empty(); }));

  window.form->Edit1->setText("歌手");  // a header field alone is a change
  ASSERT_TRUE(WaitFor([&] { return Drafts().size() == 1 && Drafts()[0].header.artist == "歌手"; }));
  window.form->Edit1->setText("");  // back as saved: nothing to keep
  ASSERT_TRUE(WaitFor([&] { return Drafts().empty(); }));

  CommitText(window.form->RichEdit1, "三");
  ASSERT_TRUE(WaitFor([&] { return DraftHolds("二三"); }));
  window.prompts->ask_answers.push_back(app::Answer::kNo);  // close without saving
  window.form->close();
  window.form.reset();
  EXPECT_TRUE(Drafts().empty());
}

// The real window in a child process loads a GB18030 sheet and a song, gets
// edits to the sheet and the title, and is killed with SIGKILL once its draft is written; the next start
// offers the draft, and Yes puts the window back as it was.
TEST_F(RecoveryDraftTest, AKilledProgramsDraftIsOfferedAtTheNextStart) {
  const std::filesystem::path song = playback::fixtures::MakeToneFile(
      files_.path().toStdString(), playback::fixtures::AudioFormat::kMp3, 5'000);
  const QString lyrics = files_.filePath("旧.lrc");
  std::ofstream(lyrics.toStdString(), std::ios::binary) << "[ti:\xB8\xE8\xC3\xFB]\n[00:01.00]\xD2\xBB\n";  // GB18030
  QProcess child;
  child.start(TARVELO_DRAFT_CHILD, {QString::fromStdString(Folder().string()), "改过的歌名", "二\n被杀前的歌词", lyrics,
                                    QString::fromStdString(song.string())});
  ASSERT_TRUE(WaitFor([&] { return child.readAllStandardOutput().contains("written"); }))
      << child.readAllStandardError().toStdString();
  ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
  ASSERT_TRUE(child.waitForFinished());
  EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

  Window window = Open({app::Answer::kYes});
  ASSERT_TRUE(WaitFor([&] { return !window.prompts->questions.empty(); }));
  const QString question = window.prompts->questions[0];
  EXPECT_TRUE(question.startsWith("恢复未保存的歌词？\n写于 ")) << question.toStdString();
  EXPECT_TRUE(question.contains("被杀前的歌词")) << question.toStdString();
  QPlainTextEdit& sheet = *window.form->RichEdit1;
  EXPECT_TRUE(sheet.toPlainText().startsWith("[00:01.00]一")) << sheet.toPlainText().toStdString();
  EXPECT_TRUE(sheet.toPlainText().endsWith("二\n被杀前的歌词")) << sheet.toPlainText().toStdString();
  EXPECT_EQ(sheet.textCursor().blockNumber(), sheet.blockCount() - 1);  // where the caret was
  EXPECT_EQ(window.form->Edit2->text(), "改过的歌名");  // not the song's name, which loading it puts there
  EXPECT_TRUE(window.form->windowTitle().contains("旧.lrc")) << window.form->windowTitle().toStdString();
  EXPECT_EQ(window.form->PlayState(), 1);  // the song is back and plays
  EXPECT_TRUE(window.prompts->errors.empty());

  // The draft is now this window's own, and a save writes the sheet's own
  // encoding and removes the draft.
  ASSERT_TRUE(DraftHolds("被杀前的歌词"));
  window.prompts->save_answers.push_back(files_.filePath("saved.lrc"));
  window.form->N4->trigger();
  EXPECT_TRUE(WaitFor([&] { return Drafts().empty(); }));
  std::ifstream saved(files_.filePath("saved.lrc").toStdString(), std::ios::binary);
  EXPECT_NE(std::string(std::istreambuf_iterator<char>(saved), {}).find("\xB1\xBB\xC9\xB1"), std::string::npos)
      << "被杀 in GB18030";
}

TEST_F(RecoveryDraftTest, TwoRunningProgramsKeepTheirOwnDrafts) {
  Window first = Open();
  Window second = Open();
  CommitText(first.form->RichEdit1, "第一个");
  CommitText(second.form->RichEdit1, "第二个");
  ASSERT_TRUE(WaitFor([&] { return Drafts().size() == 2; }));

  Window third = Open();
  QTest::qWait(50);
  EXPECT_TRUE(third.prompts->questions.empty());  // both writers still run

  second.form.reset();  // ends without a clean close, as a crash would
  Window fourth = Open({app::Answer::kNo});
  ASSERT_TRUE(WaitFor([&] { return !fourth.prompts->questions.empty(); }));
  ASSERT_EQ(fourth.prompts->questions.size(), 1U);
  EXPECT_TRUE(fourth.prompts->questions[0].contains("第二个"));
  ASSERT_TRUE(WaitFor([&] { return Drafts().size() == 1; }));  // No deleted it
  EXPECT_EQ(Drafts()[0].lines, lyrics::SheetLines{"第一个"});
  EXPECT_TRUE(fourth.form->RichEdit1->toPlainText().isEmpty());
}

// A damaged draft is offered with what it holds; Yes loads every line.
TEST_F(RecoveryDraftTest, ADamagedDraftStillGivesItsLines) {
  std::ofstream(Folder() / "99-dead.draft", std::ios::binary) << "Tarvelo recovery draft 1\ncaret: x\n[00:01.00]一\n\xff二\n";
  Window window = Open({app::Answer::kYes});
  ASSERT_TRUE(WaitFor([&] { return !window.prompts->questions.empty(); }));
  EXPECT_EQ(window.form->RichEdit1->toPlainText(), "[00:01.00]一\n\uFFFD二");
}

// No error box: one line in the status bar says drafts cannot be kept, once
// at the start and once when a write fails, not again at every edit (it
// covers the playback panels while it shows).
TEST_F(RecoveryDraftTest, ADraftThatCannotBeWrittenShowsAStatusLineOnce) {
  std::ofstream(files_.filePath("file").toStdString()) << "x";
  auto prompts = std::make_unique<ScriptedPrompts>();
  ScriptedPrompts* scripted = prompts.get();
  TForm1 form("fakesink sync=true", std::move(prompts),
              app::DraftKeeping{files_.filePath("file/recovery").toStdString(), 20ms});
  form.show();
  EXPECT_TRUE(WaitFor([&] { return form.StatusBar1->currentMessage().startsWith("无法使用恢复草稿文件夹"); }));
  CommitText(form.RichEdit1, "一");
  EXPECT_TRUE(WaitFor([&] { return form.StatusBar1->currentMessage().startsWith("未能写入恢复草稿"); }));
  form.StatusBar1->clearMessage();
  CommitText(form.RichEdit1, "二");
  QTest::qWait(200);  // many drafts' time
  EXPECT_EQ(form.StatusBar1->currentMessage(), "");
  EXPECT_TRUE(scripted->errors.empty());
  EXPECT_EQ(form.RichEdit1->toPlainText(), "一二");
}

}  // namespace
}  // namespace app_test
