// Save and Load lyrics through the window: the bytes written, the overwrite
// question, the encoding kept, and bad files that leave everything as it was.

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "tests/app/file_bytes.h"
#include "tests/app/window_fixture.h"
#include "tests/app/window_controls.h"

namespace app_test {
namespace {

QString Name(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

class LyricFilesTest : public WindowTest {
 protected:
  void FillHeader() {
    ArtistField(*form_)->setText("歌手");
    TitleField(*form_)->setText("歌名");
    EditorField(*form_)->setText("我");
  }
};

TEST_F(LyricFilesTest, SaveWritesHeaderAndSheetAndLeavesTheSheetAlone) {
  FillHeader();
  SetSheet("[00:01.00]一\n二");
  prompts_->save_answers.push_back(Name(TempPath("song")));
  Action("N4")->trigger();

  EXPECT_EQ(prompts_->proposed_names, (std::vector<QString>{"歌手-歌名"}));
  EXPECT_EQ(ReadBytes(TempPath("song.lrc")),
            "[ti:歌名]\r\n[ar:歌手]\r\n[al:]\r\n[by:我]\r\n[00:01.00]一\r\n二\r\n");
  EXPECT_EQ(prompts_->informs, (std::vector<QString>{"Lrc保存成功!"}));
  EXPECT_EQ(SheetLines(), (QStringList{"[00:01.00]一", "二"}));
}

TEST_F(LyricFilesTest, SaveAsksBeforeReplacingTheFileItWouldWrite) {
  SetSheet("一");
  WriteBytes(TempPath("old.lrc"), "old");
  prompts_->save_answers = {Name(TempPath("old")), Name(TempPath("old"))};
  prompts_->ask_answers = {app::Answer::kNo, app::Answer::kYes};

  Action("N4")->trigger();
  EXPECT_EQ(ReadBytes(TempPath("old.lrc")), "old");
  EXPECT_TRUE(prompts_->informs.empty());
  ASSERT_EQ(prompts_->questions.size(), 1U);
  EXPECT_TRUE(prompts_->questions[0].contains("old.lrc"));

  Action("N4")->trigger();
  EXPECT_EQ(ReadBytes(TempPath("old.lrc")), "[ti:]\r\n[ar:]\r\n[al:]\r\n[by:]\r\n一\r\n");
}

TEST_F(LyricFilesTest, CancelledSaveWritesNothingAndSaysNothing) {
  SetSheet("一");
  Action("N4")->trigger();
  EXPECT_TRUE(std::filesystem::is_empty(TempPath("")));
  EXPECT_TRUE(prompts_->informs.empty());
  EXPECT_TRUE(prompts_->errors.empty());
}

// A GB18030 file with ID tags: the tags fill the header fields, and saving
// writes GB18030 again.
TEST_F(LyricFilesTest, LoadFillsTheHeaderAndSaveKeepsTheFileEncoding) {
  AlbumField(*form_)->setText("专辑");
  WriteBytes(TempPath("gbk.lrc"), "[ti:\xb8\xe8]\r\n[ar:A]\r\n[00:01.00]\xd2\xbb\r\n");
  prompts_->open_answers.push_back(Name(TempPath("gbk.lrc")));
  Action("LRC1")->trigger();
  ASSERT_TRUE(prompts_->errors.empty()) << prompts_->errors.front().toStdString();
  EXPECT_EQ(TitleField(*form_)->text(), "歌");
  EXPECT_EQ(ArtistField(*form_)->text(), "A");
  EXPECT_EQ(AlbumField(*form_)->text(), "专辑");
  EXPECT_EQ(SheetLines(), (QStringList{"[00:01.00]一"}));

  prompts_->save_answers.push_back(Name(TempPath("again")));
  Action("N4")->trigger();
  EXPECT_EQ(ReadBytes(TempPath("again.lrc")),
            "[ti:\xb8\xe8]\r\n[ar:A]\r\n[al:\xd7\xa8\xbc\xad]\r\n[by:]\r\n[00:01.00]\xd2\xbb\r\n");
}

TEST_F(LyricFilesTest, CancelledLoadShowsTheEditorUnchanged) {
  SetSheet("一");
  Sheet(*form_)->hide();
  prompts_->ask_answers.push_back(app::Answer::kNo);  // the unsaved edit: do not save it
  Action("LRC1")->trigger();
  EXPECT_TRUE(Sheet(*form_)->isVisible());
  EXPECT_EQ(SheetLines(), (QStringList{"一"}));
}

struct BadLyrics {
  const char* name;
  void (*make)(const std::filesystem::path&);
};

TEST_F(LyricFilesTest, BadLyricFilesGiveAnErrorNamingTheFileAndChangeNothing) {
  const BadLyrics cases[] = {
      {"missing.txt", [](const std::filesystem::path&) {}},
      {"folder.lrc", [](const std::filesystem::path& path) { std::filesystem::create_directory(path); }},
      {"binary.lrc", [](const std::filesystem::path& path) { WriteBytes(path, std::string("\x7f" "ELF\0\0\x01\xff\xfe\x00", 10)); }},
      // Reading a FIFO would wait for a writer with the window frozen.
      {"pipe.lrc", [](const std::filesystem::path& path) { mkfifo(path.c_str(), 0600); }},
  };
  SetSheet("原来的歌词");
  ArtistField(*form_)->setText("歌手");
  for (const BadLyrics& bad : cases) {
    SCOPED_TRACE(bad.name);
    bad.make(TempPath(bad.name));
    prompts_->errors.clear();
    prompts_->open_answers.push_back(Name(TempPath(bad.name)));
    prompts_->ask_answers.push_back(app::Answer::kNo);  // not saved first
    Action("LRC1")->trigger();
    ASSERT_EQ(prompts_->errors.size(), 1U);
    EXPECT_TRUE(prompts_->errors[0].contains(bad.name)) << prompts_->errors[0].toStdString();
    EXPECT_EQ(SheetLines(), (QStringList{"原来的歌词"}));
    EXPECT_EQ(ArtistField(*form_)->text(), "歌手");
  }
}

// A download cut off inside the last character: UTF-8 all the same, with the
// damage shown and reported, and saved as UTF-8 again.
TEST_F(LyricFilesTest, CutShortUtf8LoadsAsUtf8AndSaysSo) {
  WriteBytes(TempPath("cut.lrc"), "[00:01.00]\xE6\xAD\x8C\xE8\xAF");
  prompts_->open_answers.push_back(Name(TempPath("cut.lrc")));
  Action("LRC1")->trigger();
  ASSERT_TRUE(prompts_->errors.empty()) << prompts_->errors.front().toStdString();
  EXPECT_EQ(SheetLines(), (QStringList{"[00:01.00]歌\uFFFD"}));
  ASSERT_EQ(prompts_->informs.size(), 1U);
  EXPECT_TRUE(prompts_->informs[0].contains("最后一个字符不完整")) << prompts_->informs[0].toStdString();

  prompts_->save_answers.push_back(Name(TempPath("saved")));
  Action("N4")->trigger();
  EXPECT_EQ(ReadBytes(TempPath("saved.lrc")),
            "[ti:]\r\n[ar:]\r\n[al:]\r\n[by:]\r\n[00:01.00]\xE6\xAD\x8C\xEF\xBF\xBD\r\n");
}

// Root reads any file: a test run as root meets the file as a user would by
// taking, for as long as this lives, the effective uid of an id no account
// has. The saved uid (still root) lets it return.
class AsUnprivilegedUser {
 public:
  AsUnprivilegedUser() : dropped_(::geteuid() == 0 && ::seteuid(kUserId) == 0) {}
  ~AsUnprivilegedUser() {
    if (dropped_) {
      EXPECT_EQ(::seteuid(0), 0);
    }
  }
  AsUnprivilegedUser(const AsUnprivilegedUser&) = delete;
  AsUnprivilegedUser& operator=(const AsUnprivilegedUser&) = delete;

 private:
  static constexpr uid_t kUserId = 54321;
  bool dropped_;
};

TEST_F(LyricFilesTest, UnreadableLyricFileGivesAnError) {
  WriteBytes(TempPath("secret.txt"), "一");
  std::filesystem::permissions(TempPath("secret.txt"), std::filesystem::perms::none);
  SetSheet("原来的歌词");
  prompts_->ask_answers.push_back(app::Answer::kNo);  // the unsaved edit: do not save it
  prompts_->open_answers.push_back(Name(TempPath("secret.txt")));
  {
    const AsUnprivilegedUser user;
    ASSERT_NE(::geteuid(), 0U);
    Action("LRC1")->trigger();
  }
  ASSERT_EQ(prompts_->errors.size(), 1U);
  EXPECT_TRUE(prompts_->errors[0].contains("secret.txt"));
  EXPECT_EQ(SheetLines(), (QStringList{"原来的歌词"}));
}

// A folder that cannot take the file: here its "parent" is a file, which even
// root cannot write into.
TEST_F(LyricFilesTest, FailedSaveGivesAnErrorAndKeepsTheSheet) {
  WriteBytes(TempPath("plain-file"), "x");
  SetSheet("一");
  prompts_->save_answers.push_back(Name(TempPath("plain-file") / "song"));
  Action("N4")->trigger();
  ASSERT_EQ(prompts_->errors.size(), 1U);
  EXPECT_TRUE(prompts_->errors[0].contains("song.lrc")) << prompts_->errors[0].toStdString();
  EXPECT_TRUE(prompts_->informs.empty());
  EXPECT_EQ(SheetLines(), (QStringList{"一"}));
  EXPECT_EQ(ReadBytes(TempPath("plain-file")), "x");
}

}  // namespace
}  // namespace app_test
