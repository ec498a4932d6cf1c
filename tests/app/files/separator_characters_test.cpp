// Characters Qt's text document takes for paragraph breaks (U+2029, U+FDD0,
// U+FDD1) come through the window unchanged: loaded, edited and saved.

#include <QAction>
#include <QListWidget>
#include <QPlainTextEdit>

#include <fstream>
#include <iterator>

#include "tests/app/file_bytes.h"
#include "tests/app/window_fixture.h"
#include "tests/app/window_controls.h"

namespace app_test {
namespace {

QString Name(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

const std::string kHeader = "[ti:歌]\r\n[ar:]\r\n[al:]\r\n[by:]\r\n";
const std::string kSeparatorLines =
    "[00:01.00]头发\xE2\x80\xA9白了\r\n"  // U+2029
    "c\xEF\xB7\x90" "d\r\n"               // U+FDD0
    "\xEF\xB7\x91\r\n";                   // U+FDD1 alone

class SeparatorCharactersTest : public WindowTest {
 protected:
  void LoadFile(const std::string& bytes) {
    std::ofstream(TempPath("in.lrc"), std::ios::binary) << bytes;
    prompts_->open_answers.push_back(Name(TempPath("in.lrc")));
    Press(Qt::Key_O, Qt::ControlModifier);
  }
  std::string SaveFile() {
    prompts_->save_answers.push_back(Name(TempPath("out")));
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(prompts_->errors.empty()) << prompts_->errors.front().toStdString();
    return ReadBytes(TempPath("out.lrc"));
  }
};

TEST_F(SeparatorCharactersTest, LoadThenSaveGivesTheSameBytesAndTheUserIsTold) {
  LoadFile(kHeader + kSeparatorLines);
  EXPECT_EQ(SheetLines().size(), 3);
  ASSERT_EQ(prompts_->informs.size(), 1U);
  for (const char* said : {"歌词第1行：U+2029", "歌词第2行：U+FDD0", "歌词第3行：U+FDD1", "保存时写回原字符"}) {
    EXPECT_TRUE(prompts_->informs[0].contains(QString::fromUtf8(said))) << prompts_->informs[0].toStdString();
  }
  EXPECT_EQ(SaveFile(), kHeader + kSeparatorLines);
}

// Stamping, tag removal, the preview and conversion each see three lines, and
// what they write keeps each character in its line.
TEST_F(SeparatorCharactersTest, EditsKeepEachCharacterInItsLine) {
  LoadFile(kHeader + kSeparatorLines);
  LoadSong(TestSong());
  PutCaretOnLine(0);
  Press(Qt::Key_F3);  // the first line's tag goes
  PutCaretOnLine(1);
  Press(Qt::Key_F2);  // the second line gets one
  EXPECT_EQ(CaretLine(), 2);
  Press(Qt::Key_F9);
  EXPECT_EQ(PreviewList(*form_)->count(), 3);
  Press(Qt::Key_F9);
  Action("N17")->trigger();  // Simplified to Traditional
  EXPECT_EQ(SheetLines().size(), 3);

  const std::string saved = SaveFile();
  EXPECT_NE(saved.find("[by:]\r\n頭髮\xE2\x80\xA9白了\r\n[00:0"), std::string::npos) << saved;
  EXPECT_TRUE(saved.ends_with("]c\xEF\xB7\x90" "d\r\n\xEF\xB7\x91\r\n")) << saved;
}

}  // namespace
}  // namespace app_test
