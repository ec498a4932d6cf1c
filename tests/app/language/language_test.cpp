// 编码 → 语言: the whole window speaks the chosen language at once (menus,
// hints, status texts, messages, message-box buttons, texts from the core),
// the choice is remembered, and the LRC written does not change.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <cerrno>
#include <fstream>
#include <random>
#include <sstream>

#include "app/calibration/calibration_dialog.h"
#include "app/calibration/click_track.h"
#include "app/language/core_text.h"
#include "app/language/language_manager.h"
#include "app/base/message_boxes.h"
#include "app/base/settings.h"
#include "app/waveform/waveform_view.h"
#include "tests/app/window_fixture.h"
#include "tests/app/window_controls.h"

namespace app_test {
namespace {

// Switches a running window between languages and compares its texts with a table holding one row
// of expected words per language. Each row goes through both parameterized tests, which choose the
// language by its menu command, let the change reach the widgets, then read menus, hints, status
// texts and messages. The language applies to the whole process, so tests that change it go back
// to Simplified Chinese at the end. The last test needs no window: it words core reports in
// English directly.
struct LanguageCase {
  const char* name;
  const char* entry;  // the command that chooses it
  // The value Settings keeps for the choice, such as zh_TW.
  const char* stored;
  const char* file_menu;
  const char* clear_tags;
  const char* re_stamp;  // a command another part of the window adds
  const char* load_music_hint;
  const char* saved_message;
  // Ends at the opening quotation mark, because the path comes next; the mark itself differs by
  // language, “ or 「.
  const char* load_error_start;
  const char* song_status_start;
  const char* yes_button;
  // Newer parts of the window, each made its own way.
  const char* word_mode;
  const char* save_word_timed;
  const char* show_waveform;
  const char* lag_note;
  const char* calibration_title;
  const char* waveform_failure;
  const char* not_a_file;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LanguageCase. Failures then show the case's name instead of a dump of its pointers.
void PrintTo(const LanguageCase& language, std::ostream* out) { *out << language.name; }

// The buttons of a message box shown now, read as it opens.
QStringList ButtonsOfNextMessageBox(const std::vector<app::Answer>& answers) {
  QStringList captions;
  // Queued before the box opens, this runs inside the box's own event loop while the call below is
  // still waiting. Rejecting the box ends that wait, and captions is still alive because the
  // function has not returned. With no message box active the list stays empty.
  QTimer::singleShot(0, [&captions] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    for (QAbstractButton* button : box->buttons()) captions << button->text();
    box->reject();
  });
  app::ShowCustomMessageBox(nullptr, "?", answers);
  return captions;
}

class LanguageTest : public WindowTest, public ::testing::WithParamInterface<LanguageCase> {
 protected:
  void Choose(const char* entry) {
    Action(entry)->trigger();
    QCoreApplication::processEvents();  // the change reaches the widgets as an event
  }
  // Runs while the base fixture's window still exists, so its menu command can be used. Without it
  // the next test in this process would start in this case's language and fail on its Simplified
  // Chinese texts.
  ~LanguageTest() override { Choose("N29"); }
};

TEST_P(LanguageTest, TheWholeWindowSwitchesAndTheChoiceIsKept) {
  const LanguageCase& expected = GetParam();
  // The song is loaded before the switch, so the status panel already shows a text that has to be
  // reworded. It also fills the empty title field, which is where the ti tag in the saved file
  // comes from.
  LoadSong(TestSong());
  SetSheet("[00:01.00]一\n二");
  // In the English case this call makes the change, and the next one picks the language already in
  // force.
  Choose("English1");  // from another language, so every text really changes
  Choose(expected.entry);

  EXPECT_EQ(form_->findChild<QMenu*>("N1")->title(), QString::fromUtf8(expected.file_menu));
  EXPECT_EQ(Action("N15")->text(), QString::fromUtf8(expected.clear_tags));
  EXPECT_EQ(form_->findChild<QAction*>("ReStamp")->text(), QString::fromUtf8(expected.re_stamp));
  EXPECT_EQ(Image("Image3")->toolTip(), QString::fromUtf8(expected.load_music_hint));
  EXPECT_TRUE(StatusPanel(*form_, 2)->text().startsWith(QString::fromUtf8(expected.song_status_start)))
      << StatusPanel(*form_, 2)->text().toStdString();
  EXPECT_TRUE(Action(expected.entry)->isChecked());
  // A new Settings object reads what was stored, not what the window holds in memory.
  EXPECT_EQ(app::Settings().Language(), expected.stored);
  // value(0) gives an empty string if no captions were read, so the comparison fails where an
  // index would be out of range.
  EXPECT_EQ(ButtonsOfNextMessageBox({app::Answer::kYes, app::Answer::kNo}).value(0),
            QString::fromUtf8(expected.yes_button));

  const std::filesystem::path lrc = TempPath("一.lrc");
  prompts_->save_answers.push_back(QString::fromStdString(lrc.string()));
  Action("N4")->trigger();
  ASSERT_EQ(prompts_->informs.size(), 1U);
  EXPECT_EQ(prompts_->informs[0], QString::fromUtf8(expected.saved_message));
  // The expected bytes are written out here and not taken from the case, since they must be the
  // same in all three languages. If the file is missing, written stays empty and the comparison
  // fails.
  std::ostringstream written;
  written << std::ifstream(lrc).rdbuf();
  EXPECT_EQ(written.str(), "[ti:tone_20000ms]\r\n[ar:]\r\n[al:]\r\n[by:]\r\n[00:01.00]一\r\n二\r\n");

  // The save above left no unsaved edits, so loading asks no question first and no answer needs to
  // be queued.
  prompts_->open_answers.push_back(QString::fromStdString(TempPath("不在.lrc").string()));
  Action("LRC1")->trigger();
  ASSERT_EQ(prompts_->errors.size(), 1U);
  EXPECT_TRUE(prompts_->errors[0].startsWith(QString::fromUtf8(expected.load_error_start)))
      << prompts_->errors[0].toStdString();
}

// The submenus, checkable entries and status notes made after the form, a
// dialog, the waveform's painted notice and a refusal from lyrics/.
TEST_P(LanguageTest, NewerPartsSwitchToo) {
  const LanguageCase& expected = GetParam();
  // Has no parent and gets its failure before the language changes, so its notice must be worded
  // again from the report. In English that joins two pieces: “Cannot analyze the waveform: ” and
  // “Cannot start decoding.”
  app::WaveformView waveform;
  waveform.ShowFailure({.code = lyrics::Code::kDecodeStartFailed});
  Choose("English1");
  Choose(expected.entry);

  EXPECT_EQ(form_->findChild<QAction*>("WordMode")->text(), QString::fromUtf8(expected.word_mode));
  EXPECT_EQ(form_->findChild<QMenu*>("SaveWordTimed")->title(), QString::fromUtf8(expected.save_word_timed));
  EXPECT_EQ(Action("ShowWaveform")->text(), QString::fromUtf8(expected.show_waveform));
  EXPECT_EQ(form_->findChild<QLabel*>("LagNote")->text(), QString::fromUtf8(expected.lag_note));
  // A fixed seed gives the same click track on every run. The dialog is built after the switch, so
  // this checks the words it is created with, not a change while it is open.
  std::mt19937 random(1);
  const app::CalibrationDialog calibration(form_.get(), *prompts_, "fakesink sync=true", 0,
                                           app::RandomClickTrack(random));
  EXPECT_EQ(calibration.windowTitle(), QString::fromUtf8(expected.calibration_title));
  EXPECT_EQ(waveform.Failure(), QString::fromUtf8(expected.waveform_failure));

  // The temporary folder itself is offered as the lyric file, to draw the refusal for folders.
  prompts_->open_answers.push_back(temp_.path());
  Action("LRC1")->trigger();
  ASSERT_EQ(prompts_->errors.size(), 1U);
  EXPECT_TRUE(prompts_->errors[0].contains(QString::fromUtf8(expected.not_a_file)))
      << prompts_->errors[0].toStdString();
}

// Qt's own Traditional Chinese names the arrow keys like mouse buttons
// ("Alt+左鍵"); ours names them as arrows.
TEST_F(WindowTest, ArrowKeysReadAsArrowsInTraditionalChinese) {
  const QKeySequence nudge(Qt::ALT | Qt::Key_Left);
  form_->findChild<QAction*>("N30")->trigger();
  // The words are looked up at each call, so this text is kept before switching back. No events
  // need processing, as no widget is read.
  const QString traditional = nudge.toString(QKeySequence::NativeText);
  form_->findChild<QAction*>("N29")->trigger();
  EXPECT_EQ(traditional, "Alt+左方向鍵");
  EXPECT_EQ(nudge.toString(QKeySequence::NativeText), "Alt+左方向");  // Qt's Simplified Chinese
}

// The strings fill LanguageCase in the order its fields are declared, so a new field needs a value
// at the same place in all three rows. A value left off the end becomes a null pointer, hence an
// empty string, which contains() finds in any text: the check would pass without testing anything.
// The lambda names the tests after the first field, which must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageTest,
    ::testing::Values(
        LanguageCase{"Simplified", "N29", "zh_CN", "文件(&F)", "清除所有标签", "重新打标签", "载入MP3 (Ctrl+M)",
                     "Lrc保存成功!", "无法打开“", "歌曲名:  /", "是(&Y)", "逐字模式", "另存为逐字格式…", "显示波形",
                     "延迟补偿 0 ms", "校准按键延迟", "无法分析波形：无法开始解码。", "是文件夹，不是文件"},
        LanguageCase{"Traditional", "N30", "zh_TW", "檔案(&F)", "清除所有標籤", "重新標記時間", "載入音樂 (Ctrl+M)",
                     "LRC 歌詞儲存成功！", "無法開啟「", "歌名:  /", "是(&Y)", "逐字模式", "另存為逐字格式…", "顯示波形",
                     "延遲補償 0 ms", "校正按鍵延遲", "無法分析波形：無法開始解碼。", "是資料夾，不是檔案"},
        LanguageCase{"English", "English1", "en", "&File", "Clear All Tags", "Re-stamp", "Load Music (Ctrl+M)",
                     "LRC file saved.", "Cannot open “", "Song:  /", "&Yes", "Word-by-Word Mode", "Save Word-Timed As…",
                     "Show Waveform", "Key lag 0 ms", "Calibrate Key Lag", "Cannot analyze the waveform: Cannot start decoding.",
                     "it is a folder, not a file"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace app_test

namespace app {
namespace {

// Reports of the core are worded piece by piece, each piece in the order the
// translation wants; paths and a library's own words stay as they are.
TEST(CoreText, ReportsAreWordedPieceByPiece) {
  using lyrics::Code;
  using lyrics::Report;
  // CoreText is given only the report, so the language comes from this object, which must live
  // until the loop is done.
  const LanguageManager english(Language::kEnglish);
  // Reasons are reports too and can nest: the missing folder's own reason, the link, is worded
  // last. What number means depends on the code: 7 is a byte, 10 is seconds, 0x2029 is a character
  // printed as U+2029. The %2 in a song's name checks that a path is not taken for a placeholder
  // when the text is filled in.
  const std::pair<Report, const char*> cases[] = {
      {{.code = Code::kCannotLoad, .path = "/歌/a；b.lrc", .reasons = {{.code = Code::kInvalidUtf8, .number = 7}}},
       "Cannot load “/歌/a；b.lrc”: not valid UTF-8 text (byte 7)"},
      {{.code = Code::kSeparatorsOnLine,
        .number = 3,
        .reasons = {{.code = Code::kSeparatorShownAs, .number = 0x2029, .second_number = 0xF2029},
                    {.code = Code::kSeparatorBreaksLine, .number = 0xFDD0}}},
       "Lyric line 3: U+2029 (paragraph separator) shows as U+F2029 in the editor and is written back on "
       "saving; U+FDD0 (noncharacter) would break the line in two in the editor, and the character would be "
       "lost."},
      {{.code = Code::kConverterNulCharacter},
       "The lyrics hold a NUL character (U+0000) and cannot be converted; delete it and try again"},
      {{.code = Code::kSongFailed, .path = "/songs/a.mp3", .reasons = {{.code = Code::kNotReadyInTime, .number = 10}}},
       "/songs/a.mp3: Not ready to play within 10 seconds."},
      {{.code = Code::kCannotSave,
        .path = "/a/歌.lrc",
        .reasons = {{.code = Code::kFolderMissing,
                     .path = "/b",
                     .system_error = ENOENT,
                     .reasons = {{.code = Code::kIsLinkTo, .path = "歌.lrc", .name = "/b/歌.lrc"}}}}},
       "Cannot save “/a/歌.lrc”: the folder “/b” does not exist (No such file or directory); “歌.lrc” is a link to "
       "“/b/歌.lrc”"},
      {{.code = Code::kCannotOpen, .path = "/dev/fifo", .reasons = {{.code = Code::kIsFifo}}},
       "Cannot open “/dev/fifo”: it is a named pipe (FIFO), not a regular file"},
      {{.code = Code::kSongFailed, .path = "a%2.mp3", .reasons = {{.code = Code::kGStreamerError, .text = "Internal data stream error."}}},
       "a%2.mp3: Internal data stream error."},
      {{.code = Code::kCannotLoad, .path = "a.srt", .reasons = {{.code = Code::kBadLyricTime, .number = 6}}},
       "Cannot load “a.srt”: line 6: a time that cannot be read"},
      {{.code = Code::kCannotLoad, .path = "a.qrc", .reasons = {{.code = Code::kEncryptedQrc}}},
       "Cannot load “a.qrc”: an encrypted QRC file (QQ Music): only QRC in its plain XML form can be read"},
  };
  for (const auto& [report, words] : cases) EXPECT_EQ(CoreText(report), QString::fromUtf8(words));
}

}  // namespace
}  // namespace app
