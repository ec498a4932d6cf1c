// What Tarvelo remembers: every kind of value survives a restart, a value of
// the wrong kind reads as its fallback, and a damaged file never stops it.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/base/settings.h"

namespace app {
namespace {

class SettingsTest : public ::testing::Test {
 protected:
  QString FilePath() const { return dir_.path() + "/tarvelo/tarvelo.conf"; }

  void WriteFile(const QByteArray& bytes) const {
    QDir().mkpath(dir_.path() + "/tarvelo");
    QFile file(FilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  QTemporaryDir dir_;
};

TEST_F(SettingsTest, EveryKindOfValueSurvivesARestart) {
  const QStringList recent = {"/歌/周杰伦, 晴天.lrc", "/songs/a \"quoted\" name.mp3", "/x/=;#[].txt"};
  {
    Settings settings(FilePath());
    EXPECT_TRUE(settings.Problem().isEmpty());
    EXPECT_TRUE(settings.Language().isEmpty());
    EXPECT_TRUE(settings.RecentFiles().isEmpty());
    EXPECT_EQ(settings.Number("calibration/lag_ms", -1), -1);
    settings.SetLanguage("zh_TW");
    settings.SetRecentFiles(recent);
    settings.SetLastFolder("/歌");
    settings.SetFlag("timing/snap", false);
    settings.SetFlag("waveform/shown", true);
    settings.SetNumber("calibration/lag_ms", -42.5);
    settings.SetText("karaoke/font", "Noto Sans CJK SC");
  }
  const Settings again(FilePath());
  EXPECT_TRUE(again.Problem().isEmpty());
  EXPECT_EQ(again.Language(), "zh_TW");
  EXPECT_EQ(again.RecentFiles(), recent);
  EXPECT_EQ(again.LastFolder(), "/歌");
  EXPECT_FALSE(again.Flag("timing/snap", true));
  EXPECT_TRUE(again.Flag("waveform/shown", false));
  EXPECT_EQ(again.Number("calibration/lag_ms", 0), -42.5);
  EXPECT_EQ(again.Text("karaoke/font"), "Noto Sans CJK SC");
}

TEST_F(SettingsTest, AValueOfTheWrongKindReadsAsTheFallback) {
  WriteFile("[timing]\nsnap=perhaps\n[calibration]\nlag_ms=soon\n");
  const Settings settings(FilePath());
  EXPECT_TRUE(settings.Problem().isEmpty());
  EXPECT_TRUE(settings.Flag("timing/snap", true));
  EXPECT_FALSE(settings.Flag("timing/snap", false));
  EXPECT_EQ(settings.Number("calibration/lag_ms", 120), 120);
}

// A damaged file is set aside for the user to look at; the defaults apply and
// the next change writes a clean file.
TEST_F(SettingsTest, ADamagedFileIsSetAsideAndTheDefaultsApply) {
  constexpr char kDamaged[] = "[interface\nlanguage=en\n\0\xff\xfe[";
  WriteFile(QByteArray(kDamaged, sizeof kDamaged - 1));
  {
    Settings settings(FilePath());
    EXPECT_TRUE(settings.Problem().contains(FilePath())) << settings.Problem().toStdString();
    EXPECT_TRUE(settings.Language().isEmpty());
    settings.SetLanguage("en");
  }
  EXPECT_TRUE(QFile::exists(FilePath() + ".bad"));
  const Settings again(FilePath());
  EXPECT_TRUE(again.Problem().isEmpty());
  EXPECT_EQ(again.Language(), "en");
}

// A folder where the file should be can be neither read nor replaced: the
// values live for this run only.
TEST_F(SettingsTest, AFileThatCannotBeReadIsNoted) {
  QDir().mkpath(FilePath());
  Settings settings(FilePath());
  EXPECT_FALSE(settings.Problem().isEmpty());
  settings.SetFlag("waveform/shown", true);
  EXPECT_TRUE(settings.Flag("waveform/shown", false));
}

TEST_F(SettingsTest, TheUsersFileFollowsXdgConfigHome) {
  EXPECT_TRUE(Settings::DefaultFilePath().endsWith("/tarvelo/tarvelo.conf"));
  EXPECT_TRUE(Settings::DefaultFilePath().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
}

}  // namespace
}  // namespace app
