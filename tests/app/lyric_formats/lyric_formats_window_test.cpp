// Every lyric format read into the sheet with Ctrl+O, and the encoding a save
// writes in: offered, kept, and refused before writing for lines it cannot hold.
#include <QAction>
#include <QStatusBar>

#include <fstream>
#include <iterator>

#include "tests/app/file_bytes.h"
#include "tests/app/window_fixture.h"
#include "tests/app/window_controls.h"

namespace app_test {
namespace {

// Drives opening and saving through the window's own actions, with scripted prompts standing in
// for the dialogs. A test queues file names, encoding choices and yes/no answers first, then
// triggers the action, and afterwards reads what the prompts recorded, the sheet's lines and the
// bytes on disk. Encoding choices are zero-based places in the list of save filters.
QString Name(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

class LyricFormatsWindow : public WindowTest {
 protected:
  // The answer has to be queued before the trigger, because the action asks for the file name
  // while it runs.
  void Open(const char* name, const std::string& bytes) {
    WriteBytes(TempPath(name), bytes);
    prompts_->open_answers.push_back(Name(TempPath(name)));
    Action("LRC1")->trigger();
  }
};

TEST_F(LyricFormatsWindow, OpenReadsEveryFormatIntoTheSheetWithItsWordTimes) {
  // Ends of lines survive in two ways. Word-timed lines get a closing tag: the last YRC word
  // starts at 1400 and lasts 600, giving <00:02.00>. SRT lines get an empty timed line after them,
  // such as [00:02.50] before the next text at 3.00.
  const struct {
    const char* name;
    std::string bytes;
    QStringList sheet;
  } cases[] = {
      {"a.ttml",
       R"(<tt xmlns="http://www.w3.org/ns/ttml" xmlns:itunes="http://music.apple.com/lyric-ttml-internal" )"
       R"(itunes:timing="Word"><body><div><p begin="00:01.000" end="00:02.000">)"
       R"(<span begin="00:01.000" end="00:01.500">Hel</span><span begin="00:01.500" end="00:02.000">lo</span>)"
       R"(</p></div></body></tt>)",
       {"[00:01.00]<00:01.00>Hel<00:01.50>lo<00:02.00>"}},
      {"a.srt", "1\n00:00:01,000 --> 00:00:02,500\n一行\n\n2\n00:00:03,000 --> 00:00:04,000\n二行\n",
       {"[00:01.00]一行", "[00:02.50]", "[00:03.00]二行", "[00:04.00]"}},
      {"a.yrc", "[1000,1000](1000,400,0)你(1400,600,0)好\n",
       {"[00:01.00]<00:01.00>你<00:01.40>好<00:02.00>"}},
  };
  for (const auto& [name, bytes, sheet] : cases) {
    SCOPED_TRACE(name);
    Open(name, bytes);
    ASSERT_TRUE(prompts_->errors.empty()) << prompts_->errors.front().toStdString();
    EXPECT_EQ(SheetLines(), sheet);
  }
}

TEST_F(LyricFormatsWindow, EncryptedLyricsAreRefusedAndLeaveTheSheet) {
  SetSheet("[00:01.00]留着");
  // One answer for each Open: the refused first file leaves the unsaved sheet in place, so the
  // second asks again.
  prompts_->ask_answers = {app::Answer::kNo, app::Answer::kNo};  // not saved first
  // The length is spelled out because the bytes include a zero, where a plain C string would end.
  Open("a.krc", std::string("krc1\x38\xA5\x00\x01", 8));
  Open("b.qrc", "\x98\x25\xB0\xAC\xE3\x02\x83\x68\xE8\xFC\x6C\x01\x02");
  ASSERT_EQ(prompts_->errors.size(), 2U);
  EXPECT_TRUE(prompts_->errors[0].contains("a.krc") && prompts_->errors[0].contains("KRC"))
      << prompts_->errors[0].toStdString();
  EXPECT_TRUE(prompts_->errors[1].contains("b.qrc") && prompts_->errors[1].contains("QRC"))
      << prompts_->errors[1].toStdString();
  EXPECT_EQ(SheetLines(), QStringList{"[00:01.00]留着"});
}

// The dialog shows the sheet's own encoding first; the one chosen is written,
// and a GBK save says once that many players read only UTF-8.
TEST_F(LyricFormatsWindow, SaveOffersTheEncodingsAndWritesTheOneChosen) {
  // These bytes are not valid UTF-8, as \xb8 cannot start a character, so the reader has to settle
  // on another encoding.
  Open("gbk.lrc", "[00:01.00]\xb8\xe8\xb4\xca\r\n");  // 歌词
  prompts_->save_answers = {Name(TempPath("same")), Name(TempPath("utf16"))};
  prompts_->filter_answers = {2, 3};
  Action("N4")->trigger();
  Action("N4")->trigger();
  // Place 2 is shown first for the encoding the file was read in, and again because the first save
  // kept it.
  ASSERT_EQ(prompts_->shown_filters, (std::vector<int>{2, 2}));
  EXPECT_EQ(prompts_->save_filters[0].size(), 4);
  EXPECT_TRUE(prompts_->save_filters[0][2].contains("GB18030"));
  // The save adds the four header tags the opened file lacked, while the lyric bytes come back
  // unchanged.
  EXPECT_EQ(ReadBytes(TempPath("same.lrc")), "[ti:]\r\n[ar:]\r\n[al:]\r\n[by:]\r\n[00:01.00]\xb8\xe8\xb4\xca\r\n");
  EXPECT_TRUE(StatusBar(*form_)->currentMessage().contains("UTF-8"))
      << StatusBar(*form_)->currentMessage().toStdString();
  // The byte order mark FF FE, then [ as two bytes, low byte first; the explicit length keeps the
  // final zero.
  EXPECT_EQ(ReadBytes(TempPath("utf16.lrc")).substr(0, 4), std::string("\xFF\xFE[\0", 4));

  // Without this the earlier note could still be showing, and the empty message below would prove
  // nothing about the third save.
  StatusBar(*form_)->clearMessage();
  prompts_->save_answers = {Name(TempPath("again"))};
  prompts_->filter_answers = {2};
  Action("N4")->trigger();
  // The UTF-16 save moved the offered encoding to place 3, although this save picks 2 again.
  EXPECT_EQ(prompts_->shown_filters.back(), 3);
  EXPECT_EQ(StatusBar(*form_)->currentMessage(), QString());
}

TEST_F(LyricFormatsWindow, LinesTheEncodingCannotHoldAreNamedBeforeAnythingIsWritten) {
  SetSheet("[00:01.00]一\n[00:02.00]\xee\x9e\x8d\n[00:03.00]二\n[00:04.00]x\xee\x9e\x8e");  // U+E78D, U+E78E
  prompts_->save_answers = {Name(TempPath("gbk"))};
  prompts_->filter_answers = {2};
  Action("N4")->trigger();
  ASSERT_EQ(prompts_->errors.size(), 1U);
  EXPECT_TRUE(prompts_->errors[0].contains("第 2 行") && prompts_->errors[0].contains("第 4 行") &&
              prompts_->errors[0].contains("U+E78E"))
      << prompts_->errors[0].toStdString();
  // The refusal comes before the file is created, so not even an empty one is left.
  EXPECT_FALSE(std::filesystem::exists(TempPath("gbk.lrc")));
  EXPECT_TRUE(prompts_->informs.empty());
}

}  // namespace
}  // namespace app_test
