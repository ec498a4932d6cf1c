// The recent-file list: most recent first, each file once, at most eight, and
// sane whatever a hand-edited settings file holds.

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/files/recent_files.h"
#include "app/base/settings.h"

namespace app {
namespace {

// Runs the recent-file list on a settings file in a temporary folder. recent_ reads and writes its
// entries through settings_, so a list set there directly shows up in Files(), and a second
// Settings on the same path reads back what was added.
class RecentFilesTest : public ::testing::Test {
 protected:
  QTemporaryDir dir_;
  Settings settings_{dir_.path() + "/tarvelo.conf"};
  RecentFiles recent_{settings_};
};

TEST_F(RecentFilesTest, MostRecentFirstEachOnceAtMostEight) {
  for (int i = 1; i <= 10; ++i) recent_.Add(QStringLiteral("/songs/%1.mp3").arg(i));
  // The ten adds leave 10 down to 3. Song 5 moves to the front without a second entry, then the
  // lyric file, listed by its cleaned path, pushes out 3.
  recent_.Add("/songs/5.mp3");
  recent_.Add("/lyrics/../lyrics/5.lrc");
  EXPECT_EQ(recent_.Files(), (QStringList{"/lyrics/5.lrc", "/songs/5.mp3", "/songs/10.mp3", "/songs/9.mp3",
                                          "/songs/8.mp3", "/songs/7.mp3", "/songs/6.mp3", "/songs/4.mp3"}));
  recent_.Remove("/songs/9.mp3");
  recent_.Remove("/not/listed.lrc");
  EXPECT_EQ(recent_.Files().size(), 7);
  EXPECT_FALSE(recent_.Files().contains("/songs/9.mp3"));

  const Settings again(settings_.FilePath());
  EXPECT_EQ(again.RecentFiles(), recent_.Files());
  recent_.Clear();
  EXPECT_TRUE(recent_.Files().isEmpty());
}

TEST_F(RecentFilesTest, AHandEditedListIsCleanedOnReading) {
  // Fifteen entries, thirteen of them distinct and not empty, so the list must still be cut after
  // cleaning.
  QStringList edited = {"/a.lrc", "", "/a.lrc"};
  for (int i = 0; i < 12; ++i) edited << QStringLiteral("/%1.mp3").arg(i);
  settings_.SetRecentFiles(edited);
  const QStringList files = recent_.Files();
  EXPECT_EQ(files.size(), RecentFiles::kMaxFiles);
  EXPECT_EQ(files.front(), "/a.lrc");
  EXPECT_EQ(files.count("/a.lrc"), 1);
  EXPECT_FALSE(files.contains(""));
}

}  // namespace
}  // namespace app
