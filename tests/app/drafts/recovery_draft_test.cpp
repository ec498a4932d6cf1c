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
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "lyrics/draft_text.h"
#include "lyrics/file_io.h"
#include "tests/app/draft_helpers.h"
#include "tests/app/window_fixture.h"
#include "tests/playback/audio_fixtures.h"
#include "tests/app/window_controls.h"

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

  // Writes a draft as a program that died would have left it.
  void LeaveDraft(const std::string& name, const lyrics::SheetLines& lines, const std::string& song_path = {}) const {
    lyrics::Draft draft;
    draft.lines = lines;
    draft.song_path = song_path;
    std::ofstream(Folder() / name, std::ios::binary) << lyrics::DraftText(draft);
  }

  static std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  bool DraftHolds(const std::string& line) const {
    const std::vector<lyrics::Draft> drafts = Drafts();
    return drafts.size() == 1 && std::count(drafts[0].lines.begin(), drafts[0].lines.end(), line) == 1;
  }

  QTemporaryDir drafts_;
  QTemporaryDir files_;
};

TEST_F(RecoveryDraftTest, UnsavedChangesAreKeptUntilSavedOrClosed) {
  Window window = Open();
  CommitText(Sheet(*window.form), "一");
  QTest::keyClick(Sheet(*window.form), Qt::Key_Return);
  CommitText(Sheet(*window.form), "二");
  ASSERT_TRUE(WaitFor([&] { return DraftHolds("二"); }));
  EXPECT_EQ(Drafts()[0].caret_line, 1);

  window.prompts->save_answers.push_back(QString::fromStdString(files_.filePath("saved").toStdString()));
  window.form->findChild<QAction*>("N4")->trigger();
  ASSERT_TRUE(WaitFor([&] { return Drafts().empty(); }));

  ArtistField(*window.form)->setText("歌手");  // a header field alone is a change
  ASSERT_TRUE(WaitFor([&] { return Drafts().size() == 1 && Drafts()[0].header.artist == "歌手"; }));
  ArtistField(*window.form)->setText("");  // back as saved: nothing to keep
  ASSERT_TRUE(WaitFor([&] { return Drafts().empty(); }));

  CommitText(Sheet(*window.form), "三");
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
  QPlainTextEdit& sheet = *Sheet(*window.form);
  EXPECT_TRUE(sheet.toPlainText().startsWith("[00:01.00]一")) << sheet.toPlainText().toStdString();
  EXPECT_TRUE(sheet.toPlainText().endsWith("二\n被杀前的歌词")) << sheet.toPlainText().toStdString();
  EXPECT_EQ(sheet.textCursor().blockNumber(), sheet.blockCount() - 1);  // where the caret was
  EXPECT_EQ(TitleField(*window.form)->text(), "改过的歌名");  // not the song's name, which loading it puts there
  EXPECT_TRUE(window.form->windowTitle().contains("旧.lrc")) << window.form->windowTitle().toStdString();
  EXPECT_EQ(window.form->PlayState(), 1);  // the song is back and plays
  EXPECT_TRUE(window.prompts->errors.empty());

  // The draft is now this window's own, and a save writes the sheet's own
  // encoding and removes the draft.
  ASSERT_TRUE(DraftHolds("被杀前的歌词"));
  window.prompts->save_answers.push_back(files_.filePath("saved.lrc"));
  window.form->findChild<QAction*>("N4")->trigger();
  EXPECT_TRUE(WaitFor([&] { return Drafts().empty(); }));
  std::ifstream saved(files_.filePath("saved.lrc").toStdString(), std::ios::binary);
  EXPECT_NE(std::string(std::istreambuf_iterator<char>(saved), {}).find("\xB1\xBB\xC9\xB1"), std::string::npos)
      << "被杀 in GB18030";
}

TEST_F(RecoveryDraftTest, TwoRunningProgramsKeepTheirOwnDrafts) {
  Window first = Open();
  Window second = Open();
  CommitText(Sheet(*first.form), "第一个");
  CommitText(Sheet(*second.form), "第二个");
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
  EXPECT_TRUE(Sheet(*fourth.form)->toPlainText().isEmpty());
}

// A damaged draft is offered with what it holds; Yes loads every line.
TEST_F(RecoveryDraftTest, ADamagedDraftStillGivesItsLines) {
  std::ofstream(Folder() / "99-dead.draft", std::ios::binary) << "Tarvelo recovery draft 1\ncaret: x\n[00:01.00]一\n\xff二\n";
  Window window = Open({app::Answer::kYes});
  ASSERT_TRUE(WaitFor([&] { return !window.prompts->questions.empty(); }));
  EXPECT_EQ(Sheet(*window.form)->toPlainText(), "[00:01.00]一\n\uFFFD二");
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
  EXPECT_TRUE(WaitFor([&] { return StatusBar(form)->currentMessage().startsWith("无法使用恢复草稿文件夹"); }));
  CommitText(Sheet(form), "一");
  EXPECT_TRUE(WaitFor([&] { return StatusBar(form)->currentMessage().startsWith("未能写入恢复草稿"); }));
  StatusBar(form)->clearMessage();
  CommitText(Sheet(form), "二");
  QTest::qWait(200);  // many drafts' time
  EXPECT_EQ(StatusBar(form)->currentMessage(), "");
  EXPECT_TRUE(scripted->errors.empty());
  EXPECT_EQ(Sheet(form)->toPlainText(), "一二");
}

// A draft or lock that is a link is neither read nor written through: the
// issue's link to victim.lrc was offered, and the adopted draft's next write
// replaced the victim. The window's own draft is for the user alone, and a
// link put in its place later is replaced, not followed.
TEST_F(RecoveryDraftTest, LinksAreNeverFollowedAndDraftsAreTheUsersAlone) {
  const std::filesystem::path victim = files_.filePath("victim.lrc").toStdString();
  std::ofstream(victim, std::ios::binary) << "[00:01.00]victim\n";
  std::filesystem::create_symlink(victim, Folder() / "222-bbbbbbbb.draft");
  LeaveDraft("333-cccccccc.draft", {"locked by a link"});
  std::filesystem::create_symlink(victim, Folder() / "333-cccccccc.lock");

  Window window = Open({app::Answer::kYes, app::Answer::kYes});
  CommitText(Sheet(*window.form), "一");
  std::filesystem::path own;
  ASSERT_TRUE(WaitFor([&] {
    for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
      if (!entry.is_symlink() && entry.path().extension() == ".draft" && Bytes(entry.path()).ends_with("一\n")) {
        own = entry.path();
      }
    }
    return !own.empty();
  }));
  EXPECT_TRUE(window.prompts->questions.empty());
  struct stat status;
  ASSERT_EQ(::stat(own.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0600U);

  std::filesystem::remove(own);
  std::filesystem::create_symlink(victim, own);
  CommitText(Sheet(*window.form), "二");
  ASSERT_TRUE(WaitFor([&] { return !std::filesystem::is_symlink(own) && Bytes(own).ends_with("一二\n"); }));
  EXPECT_EQ(Bytes(victim), "[00:01.00]victim\n");
  EXPECT_TRUE(std::filesystem::is_symlink(Folder() / "222-bbbbbbbb.draft"));
  EXPECT_TRUE(std::filesystem::exists(Folder() / "333-cccccccc.draft"));
}

// Another user's draft, or a draft beside another user's lock, in a shared
// folder: not offered, and not deleted by a No meant for one's own.
TEST_F(RecoveryDraftTest, AnotherUsersDraftOrLockIsNeitherOfferedNorDeleted) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
  constexpr uid_t kOtherUser = 65534;
  LeaveDraft("77-theirs.draft", {"their draft"});
  ASSERT_EQ(::chown((Folder() / "77-theirs.draft").c_str(), kOtherUser, kOtherUser), 0);
  LeaveDraft("78-mine.draft", {"mine, their lock"});
  std::ofstream(Folder() / "78-mine.lock");
  ASSERT_EQ(::chown((Folder() / "78-mine.lock").c_str(), kOtherUser, kOtherUser), 0);
  LeaveDraft("79-mine.draft", {"mine"});

  Window window = Open({app::Answer::kNo, app::Answer::kNo});
  ASSERT_TRUE(WaitFor([&] { return window.prompts->questions.size() == 1; }));
  EXPECT_TRUE(window.prompts->questions[0].endsWith("\n\nmine")) << window.prompts->questions[0].toStdString();
  ASSERT_TRUE(WaitFor([&] { return !std::filesystem::exists(Folder() / "79-mine.draft"); }));
  QTest::qWait(50);
  EXPECT_EQ(window.prompts->questions.size(), 1U);
  for (const char* name : {"77-theirs.draft", "78-mine.draft", "78-mine.lock"}) {
    EXPECT_TRUE(std::filesystem::exists(Folder() / name)) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(Folder() / "77-theirs.lock"));
}

// std::filesystem::exists threw on the song's path after the draft was taken:
// an error box, an empty sheet and a window that closed without asking, so the
// draft was gone. The lyrics always come back, unsaved, and the song is named.
TEST_F(RecoveryDraftTest, ALyricDraftComesBackWhateverItsSongPath) {
  const std::filesystem::path loop = files_.filePath("loop").toStdString();
  std::filesystem::create_symlink(loop, loop);
  const struct {
    const char* name;
    std::string song_path;
  } cases[] = {
      {"a link to itself", (loop / "song.mp3").string()},
      {"a 10,000-character path", "/" + std::string(10'000, 'x') + ".mp3"},
      {"a song that is gone", files_.filePath("gone.mp3").toStdString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LeaveDraft("66-dead.draft", {"[00:01.00]一", "二"}, c.song_path);
    Window window = Open({app::Answer::kYes});
    ASSERT_TRUE(WaitFor([&] { return Sheet(*window.form)->toPlainText() == "[00:01.00]一\n二"; }));
    EXPECT_TRUE(window.prompts->errors.empty());
    ASSERT_EQ(window.prompts->informs.size(), 1U);
    EXPECT_TRUE(window.prompts->informs[0].startsWith("草稿中的歌曲无法打开")) << window.prompts->informs[0].toStdString();
    EXPECT_TRUE(window.prompts->informs[0].contains(QString::fromStdString(c.song_path.substr(0, 40))));
    window.prompts->ask_answers.push_back(app::Answer::kNo);
    window.form->close();  // unsaved: closing asks
    EXPECT_EQ(window.prompts->questions.size(), 2U);
  }
}

// A draft larger than a lyric file may be is named and left alone, unread.
TEST_F(RecoveryDraftTest, AnOversizedDraftIsNamedNotOffered) {
  const std::filesystem::path huge = Folder() / "88-huge.draft";
  std::ofstream(huge) << "Tarvelo recovery draft 1\n";
  std::filesystem::resize_file(huge, lyrics::kMaxLyricFileBytes + 1);
  Window window = Open({app::Answer::kYes});
  ASSERT_TRUE(WaitFor([&] { return !window.prompts->informs.empty(); }));
  EXPECT_TRUE(window.prompts->informs[0].contains(QString::fromStdString(huge.string())))
      << window.prompts->informs[0].toStdString();
  QTest::qWait(50);
  EXPECT_TRUE(window.prompts->questions.empty());
  EXPECT_EQ(std::filesystem::file_size(huge), lyrics::kMaxLyricFileBytes + 1);
}

}  // namespace
}  // namespace app_test
