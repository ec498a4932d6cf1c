// Simplified <-> Traditional conversion of the whole sheet, checked against
// OpenCC's own command-line tool on the same text.

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>

#include "app/chinese_converter.h"
#include "tests/app/window_fixture.h"

namespace app_test {
namespace {

// What `opencc -c config` makes of the text.
QString OpenccTool(const char* config, const QString& text) {
  QProcess tool;
  tool.start("opencc", {"-c", config});
  EXPECT_TRUE(tool.waitForStarted()) << "the opencc tool is needed";
  tool.write(text.toUtf8());
  // Closing the input tells the tool that the text is complete; without it the tool would go on
  // reading and the wait below would time out.
  tool.closeWriteChannel();
  EXPECT_TRUE(tool.waitForFinished());
  return QString::fromUtf8(tool.readAllStandardOutput());
}

// 发 has two traditional forms here, 發 in 发现 and 髮 in 头发, so converting character by character
// would fail. The English line must come through unchanged.
const QString kLyric = QStringLiteral(
    "[00:01.00]发现头发白了\n"
    "[00:02.00]歌词里的后来\n"
    "[00:03.50]我们一起干杯 面条 皇后 钟表\n"
    "English words stay");

using ConversionTest = WindowTest;

TEST_F(ConversionTest, BothDirectionsMatchOpenccOnTheWholeSheet) {
  SetSheet(kLyric);
  // The field holds text that would change if converted, which shows that only the sheet is.
  form_->Edit1->setText("头发");
  PutCaretOnLine(2);

  form_->N17->trigger();
  const QString traditional = SheetLines().join('\n');
  EXPECT_EQ(traditional, OpenccTool("s2t.json", kLyric));
  EXPECT_TRUE(traditional.contains("發現頭髮")) << traditional.toStdString();
  EXPECT_TRUE(traditional.contains("歌詞")) << traditional.toStdString();
  EXPECT_EQ(CaretLine(), 2);
  EXPECT_EQ(form_->Edit1->text(), "头发");

  form_->N18->trigger();
  // The tool is given the traditional text, not kLyric, as a round trip need not restore the
  // original.
  EXPECT_EQ(SheetLines().join('\n'), OpenccTool("t2s.json", traditional));
  EXPECT_EQ(CaretLine(), 2);
  EXPECT_TRUE(prompts_->errors.empty());

  // One undo takes back the whole second conversion.
  form_->N8->trigger();
  EXPECT_EQ(SheetLines().join('\n'), traditional);
}

TEST_F(ConversionTest, InThePreviewTheHiddenSheetIsConverted) {
  SetSheet("[00:05.00]头发");
  LoadSong(TestSong());
  Press(Qt::Key_F9);
  ASSERT_TRUE(form_->PreviewOn());
  form_->N17->trigger();
  EXPECT_EQ(SheetLines(), (QStringList{"[00:05.00]頭髮"}));
  // The list still shows the lines as they were when F9 opened the preview.
  EXPECT_EQ(form_->ListBox1->item(0)->text(), "[00:05.00]头发");
}

TEST(ChineseConverter, AMissingConfigurationIsNamedInTheError) {
  // The bad name surfaces at the first conversion that needs it; the other direction still works.
  app::ChineseConverter converter("no-such-config.json", "t2s.json");
  try {
    converter.GBChs2Cht("头发");
    FAIL() << "no error";
  } catch (const app::ConversionError& error) {
    EXPECT_NE(std::string(error.what()).find("no-such-config.json"), std::string::npos) << error.what();
  }
  EXPECT_EQ(converter.GBCht2Chs("頭髮"), "头发");
}

}  // namespace
}  // namespace app_test
