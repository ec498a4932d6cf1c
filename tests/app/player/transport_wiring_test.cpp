// The transport's commands reach the player from menu, popup, toolbar and
// keys, and the clock tick shows its times.

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <sys/stat.h>

#include <filesystem>

#include "app/base/window_icons.h"
#include "tests/app/window_fixture.h"
#include "tests/playback/no_sound_output.h"
#include "tests/app/window_controls.h"

namespace app_test {
namespace {

using TransportWiringTest = WindowTest;

TEST_F(TransportWiringTest, LoadMusicPlaysAndTheClockTickShowsTheTimes) {
  LoadSong(TestSong());
  const QString path = QString::fromStdString(TestSong().string());
  EXPECT_EQ(form_->PlayState(), 1);
  EXPECT_EQ(Action("N20")->text(), "暂停&G");
  EXPECT_TRUE(ClockTimer(*form_)->isActive());
  EXPECT_EQ(StatusPanel(*form_, 2)->text(), "歌曲名:  " + path);
  EXPECT_EQ(form_->windowTitle(), "Tarvelo[*]  tone_20000ms.mp3");
  EXPECT_EQ(TitleField(*form_)->text(), "tone_20000ms");

  QTest::qWait(1300);
  const QString clock_text = form_->findChild<QLabel*>("SeekClock")->text().left(8);
  EXPECT_TRUE(clock_text.startsWith("00:00.9") || clock_text.startsWith("00:01.")) << clock_text.toStdString();
  EXPECT_EQ(StatusPanel(*form_, 1)->text(), "当前播放长度:" + clock_text.left(5));
  EXPECT_EQ(StatusPanel(*form_, 0)->text(), "歌曲总长度:00:20");

  // As in the original, Stop leaves the status times where they were.
  const QString position_status = StatusPanel(*form_, 1)->text();
  Action("N21")->trigger();
  EXPECT_EQ(StatusPanel(*form_, 1)->text(), position_status);
}

TEST_F(TransportWiringTest, PlayPauseStopAndJumpsFromTheirKeysAndButtons) {
  LoadSong(TestSong());
  QTest::qWait(200);
  Press(Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(form_->PlayState(), 0);
  EXPECT_EQ(Action("N20")->text(), "播放&P");
  EXPECT_FALSE(ClockTimer(*form_)->isActive());

  QTest::mouseClick(Image("Image1"), Qt::LeftButton);
  EXPECT_EQ(form_->PlayState(), 1);
  const std::int64_t before_ms = form_->PositionMs();
  Press(Qt::Key_F5);
  EXPECT_GE(form_->PositionMs(), before_ms + 3000);
  Press(Qt::Key_F6);
  EXPECT_LT(form_->PositionMs(), before_ms + 1000);

  Press(Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(form_->PlayState(), 0);
  EXPECT_EQ(form_->PositionMs(), 0);
  Action("N36")->trigger();
  EXPECT_EQ(form_->PlayState(), 1);
  QTest::mouseClick(Image("Image5"), Qt::LeftButton);
  EXPECT_EQ(form_->PlayState(), 0);
  EXPECT_TRUE(prompts_->errors.empty());
}

// Play/Pause's image shows what a press would do next: pause while playing,
// play otherwise, so the first press after a load is no surprise.
TEST_F(TransportWiringTest, PlayPauseImageShowsTheState) {
  const auto shows = [this](app::WindowIcon icon) {
    constexpr int kSide = 32;
    return Image("Image1")->icon().pixmap(kSide).toImage() == app::IconFor(icon).pixmap(kSide).toImage();
  };
  EXPECT_TRUE(shows(app::WindowIcon::kPlay));
  LoadSong(TestSong());
  EXPECT_TRUE(shows(app::WindowIcon::kPause));
  QTest::mouseClick(Image("Image1"), Qt::LeftButton);
  EXPECT_TRUE(shows(app::WindowIcon::kPlay));
  Action("N20")->trigger();
  EXPECT_TRUE(shows(app::WindowIcon::kPause));
  Action("N21")->trigger();
  EXPECT_TRUE(shows(app::WindowIcon::kPlay));
}

// The caption names only the song loaded last; the title field takes its name
// without the last extension, inner dots kept.
TEST_F(TransportWiringTest, TheCaptionNamesOnlyTheCurrentSongAndTheTitleKeepsInnerDots) {
  const std::filesystem::path renamed = TempPath("周杰伦 - 晴天.live.mp3");
  const std::filesystem::path bare = TempPath("晴天");
  std::filesystem::copy_file(TestSong(), renamed);
  std::filesystem::copy_file(TestSong(), bare);
  LoadSong(renamed);
  EXPECT_EQ(TitleField(*form_)->text(), "周杰伦 - 晴天.live");
  LoadSong(bare);
  EXPECT_EQ(form_->windowTitle(), "Tarvelo[*]  晴天");
  EXPECT_EQ(TitleField(*form_)->text(), "晴天");
  EXPECT_EQ(StatusPanel(*form_, 2)->text(), "歌曲名:  " + QString::fromStdString(bare.string()));
}

// A FIFO would block GStreamer's file source with the window frozen.
TEST_F(TransportWiringTest, ASongThatCannotOpenGivesAnErrorNamingIt) {
  ASSERT_EQ(mkfifo(TempPath("pipe.mp3").c_str(), 0600), 0);
  for (const char* name : {"missing.mp3", "pipe.mp3"}) {
    SCOPED_TRACE(name);
    prompts_->errors.clear();
    prompts_->open_answers.push_back(QString::fromStdString(TempPath(name).string()));
    Action("MP31")->trigger();
    ASSERT_EQ(prompts_->errors.size(), 1U);
    EXPECT_TRUE(prompts_->errors[0].contains(name)) << prompts_->errors[0].toStdString();
    EXPECT_EQ(form_->PlayState(), 0);
    EXPECT_EQ(form_->windowTitle(), "Tarvelo[*]");
  }
}

// On a machine without a sound device the song plays silently on its clock:
// the status bar says that nothing can be heard. Where sound goes somewhere,
// it says nothing.
TEST_F(TransportWiringTest, NoAudioOutputIsNotedInTheStatusBar) {
  LoadSong(TestSong());
  EXPECT_TRUE(form_->findChild<QLabel*>("NoSoundNote")->isHidden());

  const playback::fixtures::NoSoundOutput no_sound;
  auto prompts = std::make_unique<ScriptedPrompts>();
  prompts->open_answers.push_back(QString::fromStdString(TestSong().string()));
  TForm1 silent("autoaudiosink", std::move(prompts));
  silent.findChild<QAction*>("MP31")->trigger();
  EXPECT_EQ(silent.PlayState(), 1);
  const QLabel* note = silent.findChild<QLabel*>("NoSoundNote");
  EXPECT_FALSE(note->isHidden());
  EXPECT_EQ(note->text(), "没有可用的音频输出，听不到声音");
}

}  // namespace
}  // namespace app_test
