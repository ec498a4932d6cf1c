// Simplified <-> Traditional conversion of the whole sheet, checked against
// OpenCC's own command-line tool on the same text.

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>

#include <mutex>

#include "app/conversion/chinese_converter.h"
#include "app/conversion/convert_in_pieces.h"
#include "tests/app/window_fixture.h"
#include "tests/app/window_controls.h"

namespace app_test {
namespace {

// What `opencc -c config` makes of the text.
QString OpenccTool(const char* config, const QString& text) {
  QProcess tool;
  tool.start("opencc", {"-c", config});
  EXPECT_TRUE(tool.waitForStarted()) << "the opencc tool is needed";
  tool.write(text.toUtf8());
  tool.closeWriteChannel();
  EXPECT_TRUE(tool.waitForFinished());
  return QString::fromUtf8(tool.readAllStandardOutput());
}

const QString kLyric = QStringLiteral(
    "[00:01.00]发现头发白了\n"
    "[00:02.00]歌词里的后来\n"
    "[00:03.50]我们一起干杯 面条 皇后 钟表\n"
    "English words stay");

using ConversionTest = WindowTest;

TEST_F(ConversionTest, BothDirectionsMatchOpenccOnTheWholeSheet) {
  SetSheet(kLyric);
  ArtistField(*form_)->setText("头发");
  PutCaretOnLine(2);

  Action("N17")->trigger();
  const QString traditional = SheetLines().join('\n');
  EXPECT_EQ(traditional, OpenccTool("s2t.json", kLyric));
  EXPECT_TRUE(traditional.contains("發現頭髮")) << traditional.toStdString();
  EXPECT_TRUE(traditional.contains("歌詞")) << traditional.toStdString();
  EXPECT_EQ(CaretLine(), 2);
  EXPECT_EQ(ArtistField(*form_)->text(), "头发");

  Action("N18")->trigger();
  EXPECT_EQ(SheetLines().join('\n'), OpenccTool("t2s.json", traditional));
  EXPECT_EQ(CaretLine(), 2);
  EXPECT_TRUE(prompts_->errors.empty());

  Action("N8")->trigger();
  EXPECT_EQ(SheetLines().join('\n'), traditional);
}

TEST_F(ConversionTest, InThePreviewTheHiddenSheetIsConverted) {
  SetSheet("[00:05.00]头发");
  LoadSong(TestSong());
  Press(Qt::Key_F9);
  ASSERT_TRUE(form_->PreviewOn());
  Action("N17")->trigger();
  EXPECT_EQ(SheetLines(), (QStringList{"[00:05.00]頭髮"}));
  EXPECT_EQ(PreviewList(*form_)->item(0)->text(), "[00:05.00]头发");
}

TEST(ChineseConverter, AMissingConfigurationIsNamedInTheError) {
  app::ChineseConverter converter("no-such-config.json", "t2s.json");
  try {
    converter.GBChs2Cht("头发");
    FAIL() << "no error";
  } catch (const app::ConversionError& error) {
    EXPECT_EQ(error.report().code, lyrics::Code::kConverterConfigMissing);
    EXPECT_EQ(error.report().name, "no-such-config.json");
  }
  EXPECT_EQ(converter.GBCht2Chs("頭髮"), "头发");
}

// OpenCC stops at a NUL: converting such a sheet would drop all that follows it.
TEST_F(ConversionTest, ASheetHoldingNulIsRefusedAndLeftAsItWas) {
  const QString sheet = QStringLiteral("头发\n") + QChar(0) + QStringLiteral("头发\n歌词");
  SetSheet(sheet);
  Action("N17")->trigger();
  EXPECT_EQ(SheetLines().join('\n'), sheet);
  ASSERT_EQ(prompts_->errors.size(), 1U);
  EXPECT_TRUE(prompts_->errors.front().contains("NUL")) << prompts_->errors.front().toStdString();
}

// Pieces end after a line break, never inside a character, and come back in
// order; a long sheet converts as one call on the whole text would.
TEST(ConvertInPieces, CutsOnlyAfterLineBreaksAndKeepsTheOrder) {
  std::string text;
  for (int i = 0; i < 5'000; ++i) text += "[00:0" + std::to_string(i % 10) + ".00]发现头发，歌词后来\n";
  text += "no line break at the end";
  std::mutex guard;
  std::vector<std::string> pieces;
  const app::TextConversion record = [&](std::string_view piece) {
    const std::lock_guard<std::mutex> lock(guard);
    pieces.emplace_back(piece);
    return "<" + std::string(piece) + ">";
  };
  const std::string converted = app::ConvertInPieces(record, text, 1'000);
  std::string joined;
  std::string unwrapped;
  // The pieces are recorded as the threads finish them, so the text's last
  // piece (no line break) may come anywhere in the list.
  for (const std::string& piece : pieces) {
    if (!text.ends_with(piece)) {
      EXPECT_EQ(piece.back(), '\n');
    }
  }
  for (std::size_t at = 0; at < converted.size();) {
    const std::size_t end = converted.find('>', at);
    unwrapped += converted.substr(at + 1, end - at - 1);
    at = end + 1;
  }
  EXPECT_EQ(unwrapped, text);
  EXPECT_EQ(app::ConvertInPieces(record, "短", 1'000), "<短>");

  app::ChineseConverter converter;
  const app::TextConversion opencc = [&](std::string_view piece) { return converter.GBChs2Cht(piece); };
  opencc({});
  EXPECT_EQ(app::ConvertInPieces(opencc, text, 1'000), converter.GBChs2Cht(text));
}

}  // namespace
}  // namespace app_test
