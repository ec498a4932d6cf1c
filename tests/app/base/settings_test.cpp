// What Tarvelo remembers: every kind of value survives a restart, a value of
// the wrong kind reads as its fallback, and a damaged file never stops it.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <future>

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

// Whatever does not read back as the settings Tarvelo writes is set aside,
// not half-read and rewritten on the first change.
TEST_F(SettingsTest, AnythingButTarvelosOwnTextIsSetAside) {
  struct DamageCase {
    const char* name;
    QByteArray bytes;
  };
  const DamageCase cases[] = {
      {"random bytes", QByteArray::fromHex("8f3a21c4e9007b5d1e6ff2a9c3b8d4e1")},
      {"text without keys", "language en\nrecent a.lrc\n"},
      {"not UTF-8", "[interface]\nlanguage=\xb7\xb1\xcc\xe5\n"},
  };
  for (const DamageCase& damage : cases) {
    SCOPED_TRACE(damage.name);
    QFile::remove(FilePath() + ".bad");
    WriteFile(damage.bytes);
    const Settings settings(FilePath());
    EXPECT_TRUE(settings.Problem().contains(FilePath())) << settings.Problem().toStdString();
    EXPECT_TRUE(QFile::exists(FilePath() + ".bad"));
    EXPECT_FALSE(QFile::exists(FilePath()));
  }
}

// QSettings would open a FIFO and wait for a writer for ever: it is set aside
// without being opened, and start-up goes on.
TEST_F(SettingsTest, AFifoInThePlaceOfTheFileIsSetAsideWithoutBlocking) {
  QDir().mkpath(dir_.path() + "/tarvelo");
  ASSERT_EQ(::mkfifo(FilePath().toLocal8Bit().constData(), 0600), 0);
  auto opened = std::async(std::launch::async, [this] { return Settings(FilePath()).Problem(); });
  if (opened.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
    // Let the blocked open go, so the test can end and say why.
    const int writer = ::open(FilePath().toLocal8Bit().constData(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
    FAIL() << "opening the settings blocked on the FIFO";
  }
  EXPECT_TRUE(opened.get().contains(FilePath()));
  EXPECT_TRUE(QFileInfo(FilePath() + ".bad").exists());
  EXPECT_FALSE(QFileInfo::exists(FilePath()));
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
