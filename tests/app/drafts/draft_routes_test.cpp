// The recovery draft follows the sheet: every way the sheet or its header
// changes leaves a draft of the window as it now stands, and every way a sheet
// is loaded or saved takes the draft away.

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

#include <fstream>
#include <iterator>
#include <functional>
#include <optional>

#include "app/files/file_kinds.h"
#include "app/base/qt_compat.h"
#include "app/timing/shift_times_dialog.h"
#include "tests/app/draft_helpers.h"
#include "tests/app/window_fixture.h"
#include "tests/app/window_controls.h"

namespace app_test {
namespace {

using namespace std::chrono_literals;

struct Route {
  const char* name;
  std::function<void()> take;
};

class DraftRoutesTest : public WindowTest {
 protected:
  DraftRoutesTest() {
    draft_interval_ = 20ms;
    OpenWindow();
    std::ofstream(lyrics_file_, std::ios::binary) << "[ti:歌名]\n[00:02.00]一\n[00:01.00]二\n说\n";
  }

  // As the command line and a dropped file load it, any change before it
  // discarded; the caret then on line 1.
  void LoadLyricsFile() {
    prompts_->ask_answers.assign({app::Answer::kNo});
    form_->OpenFiles(app::SortForOpening({app::ToQt(lyrics_file_.string())}));
    prompts_->ask_answers.clear();
    sheet_file_ = lyrics_file_.string();
    PutCaretOnLine(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return DraftsIn(drafts_.path().toStdString()).empty(); }, 10'000));
  }

  // Waits until the one draft holds the sheet, the header fields and the caret line as the window has them.
  bool DraftHoldsTheWindow() const {
    return QTest::qWaitFor([&] { return DraftsIn(drafts_.path().toStdString()) == std::vector{WindowAsDraft()}; },
                           10'000);
  }

  bool NoDraft() const {
    return QTest::qWaitFor([&] { return DraftsIn(drafts_.path().toStdString()).empty(); }, 10'000);
  }

  void Trigger(const char* action) { form_->findChild<QAction*>(action)->trigger(); }

  std::filesystem::path lyrics_file_ = TempPath("歌.lrc");
  std::string song_;  // the song the window has open
  std::string sheet_file_;  // the file the sheet was loaded from or saved to

 private:
  lyrics::Draft WindowAsDraft() const {
    lyrics::Draft draft;
    draft.header = {app::FromQt(TitleField(*form_)->text()), app::FromQt(ArtistField(*form_)->text()),
                    app::FromQt(AlbumField(*form_)->text()), app::FromQt(EditorField(*form_)->text())};
    draft.lines.clear();
    for (const QString& line : SheetLines()) draft.lines.push_back(app::FromQt(line));
    draft.song_path = song_;
    draft.lyrics_path = sheet_file_;
    draft.caret_line = CaretLine();
    return draft;
  }
};

TEST_F(DraftRoutesTest, EveryChangeIsKept) {
  LoadSong(TestSong());
  song_ = TestSong().string();
  const Route changes[] = {
      {"typing", [&] { CommitText(Sheet(*form_), "字"); }},
      {"F2 stamp", [&] { Press(Qt::Key_F2); }},
      {"F3 tag removal", [&] { Press(Qt::Key_F3); }},
      {"F4 all tags removed", [&] { Press(Qt::Key_F4); }},
      {"word-mode stamp",
       [&] {
         Press(Qt::Key_F8);
         Press(Qt::Key_F2);
         Press(Qt::Key_F8);
       }},
      {"nudge", [&] { Press(Qt::Key_Left, Qt::AltModifier); }},
      {"shift",
       [&] {
         prompts_->shift_answers.push_back({500, app::ShiftScope::kAllLines});
         Press(Qt::Key_T, Qt::ControlModifier);
       }},
      {"sort", [&] { Trigger("SortByTime"); }},
      {"header field", [&] { EditorField(*form_)->setText("编者"); }},
      {"conversion", [&] { Action("N17")->trigger(); }},
      {"undo past a save",
       [&] {
         CommitText(Sheet(*form_), "字");
         sheet_file_ = TempPath("saved.lrc").string();
         prompts_->save_answers.push_back(app::ToQt(sheet_file_));
         Action("N4")->trigger();
         ASSERT_TRUE(NoDraft());
         Action("N8")->trigger();
       }},
  };
  for (const Route& change : changes) {
    SCOPED_TRACE(change.name);
    LoadLyricsFile();
    change.take();
    EXPECT_TRUE(DraftHoldsTheWindow());
  }
  EXPECT_TRUE(prompts_->errors.empty()) << prompts_->errors.front().toStdString();
}

// Undoing every change leaves nothing to keep.
TEST_F(DraftRoutesTest, UndoingBackToTheLoadedSheetRemovesTheDraft) {
  LoadLyricsFile();
  CommitText(Sheet(*form_), "字");
  ASSERT_TRUE(DraftHoldsTheWindow());
  Action("N8")->trigger();
  EXPECT_TRUE(NoDraft());
}

TEST_F(DraftRoutesTest, EverySaveRemovesTheDraft) {
  const Route saves[] = {
      {"Ctrl+S", [&] { Press(Qt::Key_S, Qt::ControlModifier); }},
      {"A2 word format", [&] { Trigger("SaveInA2"); }},
      {"ESLyric word format", [&] { Trigger("SaveInEsLyric"); }},
      {"plain LRC export", [&] { Trigger("ExportPlainLrc"); }},
  };
  int saved = 0;
  for (const Route& save : saves) {
    SCOPED_TRACE(save.name);
    LoadLyricsFile();
    CommitText(Sheet(*form_), "字");
    ASSERT_TRUE(DraftHoldsTheWindow());
    prompts_->save_answers.push_back(app::ToQt(TempPath("saved.lrc").string() + std::to_string(++saved)));
    save.take();
    EXPECT_TRUE(NoDraft());
  }
  EXPECT_TRUE(prompts_->errors.empty()) << prompts_->errors.front().toStdString();
}

// Every route that replaces the sheet asks as closing does: Cancel, or a
// save dialog cancelled after Yes, leaves the edit, its undo and its draft;
// No discards them; Yes saves them first.
TEST_F(DraftRoutesTest, EveryLoadAndNewAsksFirst) {
  const Route loads[] = {
      {"Ctrl+O",
       [&] {
         prompts_->open_answers.assign({app::ToQt(lyrics_file_.string())});
         Press(Qt::Key_O, Qt::ControlModifier);
       }},
      {"command line or drop", [&] { form_->OpenFiles(app::SortForOpening({app::ToQt(lyrics_file_.string())})); }},
      {"recent file",
       [&] {
         emit form_->findChild<QMenu*>("RecentFiles")->aboutToShow();
         Trigger("RecentFile1");
       }},
      {"New", [&] { Press(Qt::Key_N, Qt::ControlModifier); }},
  };
  const QString question = "关闭前请确认你是否需要保存!";
  int saved = 0;
  for (const Route& load : loads) {
    SCOPED_TRACE(load.name);
    LoadLyricsFile();
    CommitText(Sheet(*form_), "字");
    ASSERT_TRUE(DraftHoldsTheWindow());
    for (const app::Answer kept : {app::Answer::kCancel, app::Answer::kYes}) {
      prompts_->questions.clear();
      prompts_->ask_answers.push_back(kept);
      load.take();
      EXPECT_EQ(prompts_->questions, std::vector<QString>{question});
      EXPECT_TRUE(Sheet(*form_)->toPlainText().contains("字"));
      EXPECT_TRUE(DraftHoldsTheWindow());
    }
    form_->findChild<QAction*>("N8")->trigger();
    EXPECT_FALSE(Sheet(*form_)->toPlainText().contains("字")) << "the edit's undo was kept";
    CommitText(Sheet(*form_), "字");

    const std::string saved_file = TempPath("saved").string() + std::to_string(++saved) + ".lrc";
    prompts_->ask_answers.push_back(app::Answer::kYes);
    prompts_->save_answers.push_back(app::ToQt(saved_file));
    load.take();
    EXPECT_FALSE(Sheet(*form_)->toPlainText().contains("字"));
    EXPECT_TRUE(NoDraft());
    std::ifstream in(saved_file, std::ios::binary);
    EXPECT_NE(std::string(std::istreambuf_iterator<char>(in), {}).find("字"), std::string::npos);

    LoadLyricsFile();
    CommitText(Sheet(*form_), "字");
    ASSERT_TRUE(DraftHoldsTheWindow());
    prompts_->ask_answers.push_back(app::Answer::kNo);
    load.take();
    EXPECT_TRUE(NoDraft());
    EXPECT_FALSE(Sheet(*form_)->toPlainText().contains("字"));
  }
  EXPECT_TRUE(prompts_->errors.empty()) << prompts_->errors.front().toStdString();
}

// Nothing unsaved, nothing asked.
TEST_F(DraftRoutesTest, UnchangedLyricsAreReplacedWithoutAQuestion) {
  LoadLyricsFile();
  prompts_->open_answers.push_back(app::ToQt(lyrics_file_.string()));
  Press(Qt::Key_O, Qt::ControlModifier);
  Press(Qt::Key_N, Qt::ControlModifier);
  EXPECT_TRUE(prompts_->questions.empty());
  EXPECT_TRUE(Sheet(*form_)->toPlainText().isEmpty());
}

}  // namespace
}  // namespace app_test
