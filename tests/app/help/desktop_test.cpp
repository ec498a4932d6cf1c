// The window as the desktop reaches it: files from the command line, dropped
// from a file manager or picked from the recent list load as the menus would;
// About and Contact; a damaged settings file.

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QUrl>

#include <fstream>

#include "app/help/about_dialog.h"
#include "app/base/app_info.h"
#include "app/files/command_line.h"
#include "app/help/contact_dialog.h"
#include "app/base/settings.h"
#include "tests/app/window_fixture.h"
#include "tests/app/window_controls.h"

namespace app_test {
namespace {

class DesktopTest : public WindowTest {
 protected:
  DesktopTest() {
    std::ofstream(lyrics_.toStdString()) << "[ti:晴天]\n[00:01.00]故事的小黄花\n";
  }

  static QString Song() { return QString::fromStdString(TestSong().string()); }

  // Where Qt delivers a drag over this control: it, or the nearest parent
  // that takes drops.
  static QWidget* DropTarget(QWidget* under) {
    while (under != nullptr && !under->acceptDrops()) under = under->parentWidget();
    return under;
  }

  // A drag from a file manager carries the files as URLs and as text.
  static bool Drop(QWidget* under, const QStringList& files) {
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& file : files) urls << QUrl::fromLocalFile(file);
    data.setUrls(urls);
    data.setText(files.join('\n'));
    QWidget* target = DropTarget(under);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QCoreApplication::processEvents();
    return drop.isAccepted();
  }

  QStringList RecentEntries() const {
    auto* menu = form_->findChild<QMenu*>("RecentFiles");
    emit menu->aboutToShow();
    QStringList entries;
    for (QAction* entry : menu->actions()) {
      if (entry->objectName().startsWith("RecentFile")) entries << entry->statusTip();
    }
    return entries;
  }

  void ChooseRecent(int number) const {
    auto* menu = form_->findChild<QMenu*>("RecentFiles");
    emit menu->aboutToShow();
    menu->findChild<QAction*>(QStringLiteral("RecentFile%1").arg(number))->trigger();
  }

  const QString lyrics_ = QString::fromStdString(TempPath("晴天.lrc").string());
};

// Any order on the command line; a file that cannot be read or opened gets
// its error box and the rest still load.
TEST_F(DesktopTest, CommandLineFilesLoadAsTheMenusWould) {
  const QString missing = QString::fromStdString(TempPath("gone.lrc").string());
  const app::CommandLine command_line =
      app::ParseCommandLine({"tarvelo", Song(), lyrics_, missing, "/tmp/notes.pdf"});
  form_->OpenFiles(command_line.files);

  EXPECT_EQ(SheetLines(), (QStringList{"[00:01.00]故事的小黄花"}));
  EXPECT_EQ(TitleField(*form_)->text(), "晴天");  // the lyric file's: the song loaded after it fills only empty fields
  EXPECT_EQ(form_->PlayState(), 1);
  EXPECT_EQ(form_->windowTitle(), "Tarvelo  晴天.lrc[*]  tone_20000ms.mp3");
  ASSERT_EQ(prompts_->errors.size(), 2U);
  EXPECT_TRUE(prompts_->errors[0].contains(missing)) << prompts_->errors[0].toStdString();
  EXPECT_TRUE(prompts_->errors[1].contains("/tmp/notes.pdf")) << prompts_->errors[1].toStdString();
  EXPECT_EQ(RecentEntries(), (QStringList{Song(), lyrics_}));
}

// 500 songs at once: the last one opens, the others are not even looked at
// (opening each in turn held the window for 18 s), and the status bar says so.
TEST_F(DesktopTest, OfManySongsOnlyTheLastOpens) {
  QStringList songs;
  for (int i = 0; i < 499; ++i) songs << QString::fromStdString(TempPath("gone").string()) + QString::number(i) + ".mp3";
  songs << Song();
  form_->OpenFiles(app::ParseCommandLine(QStringList{"tarvelo"} + songs).files);
  EXPECT_TRUE(prompts_->errors.empty());
  EXPECT_EQ(form_->PlayState(), 1);
  EXPECT_EQ(RecentEntries(), QStringList{Song()});
  EXPECT_TRUE(StatusBar(*form_)->currentMessage().contains("500")) << StatusBar(*form_)->currentMessage().toStdString();
}

TEST_F(DesktopTest, DroppedFilesLoadAndTheSheetTakesNoFileNames) {
  ASSERT_TRUE(Drop(Sheet(*form_)->viewport(), {Song(), lyrics_}));
  EXPECT_EQ(SheetLines(), (QStringList{"[00:01.00]故事的小黄花"}));
  EXPECT_EQ(form_->PlayState(), 1);
  EXPECT_TRUE(prompts_->errors.empty());

  Action("N2")->trigger();
  ASSERT_TRUE(Drop(AlbumField(*form_), {lyrics_}));  // a header field passes it on too
  EXPECT_EQ(SheetLines(), (QStringList{"[00:01.00]故事的小黄花"}));
  EXPECT_EQ(AlbumField(*form_)->text(), "");
}

TEST_F(DesktopTest, RecentFilesReopenAndAGoneFileLeavesTheList) {
  prompts_->open_answers.push_back(lyrics_);
  Action("LRC1")->trigger();
  LoadSong(TestSong());
  ASSERT_EQ(RecentEntries(), (QStringList{Song(), lyrics_}));

  prompts_->ask_answers.push_back(app::Answer::kNo);  // the song named the title
  Action("N2")->trigger();
  ChooseRecent(2);
  EXPECT_EQ(SheetLines(), (QStringList{"[00:01.00]故事的小黄花"}));
  EXPECT_EQ(RecentEntries(), (QStringList{lyrics_, Song()}));

  ASSERT_TRUE(QFile::remove(lyrics_));
  ChooseRecent(1);
  ASSERT_EQ(prompts_->informs.size(), 1U);
  EXPECT_TRUE(prompts_->informs[0].contains(lyrics_)) << prompts_->informs[0].toStdString();
  EXPECT_TRUE(prompts_->errors.empty());
  EXPECT_EQ(RecentEntries(), (QStringList{Song()}));
  // Survives a restart.
  EXPECT_EQ(app::Settings().RecentFiles(), (QStringList{Song()}));
}

TEST_F(DesktopTest, ADamagedSettingsFileIsNotedInTheStatusBar) {
  const QString file = app::Settings::DefaultFilePath();
  {
    QFile damaged(file);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("[files\nrecent=\xff\xfe[");
  }
  TForm1 second("fakesink sync=true", std::make_unique<ScriptedPrompts>());
  QCoreApplication::processEvents();  // the note waits for the window to be up
  EXPECT_TRUE(StatusBar(second)->currentMessage().contains(file))
      << StatusBar(second)->currentMessage().toStdString();
  QFile::remove(file + ".bad");
}

TEST(AboutAndContact, NameTheVersionsAndTheWayToReport) {
  const app::AboutDialog about(nullptr);
  for (const QString& part : {QStringLiteral("Tarvelo " TARVELO_VERSION), QStringLiteral("GPL-3.0-or-later"),
                              QStringLiteral("Qt ") + qVersion(), QStringLiteral("GStreamer 1."),
                              QStringLiteral("OpenCC (libopencc.so.1.")}) {
    EXPECT_TRUE(about.Text().contains(part)) << part.toStdString() << " in " << about.Text().toStdString();
  }

  app::ContactDialog contact(nullptr);
  EXPECT_TRUE(contact.Text().contains(app::ReportAddress()));
  EXPECT_TRUE(contact.VersionField()->text().startsWith(QStringLiteral("Tarvelo " TARVELO_VERSION " (Qt ")));
  contact.CopyButton()->click();
  EXPECT_EQ(QApplication::clipboard()->text(), contact.VersionField()->text());
}

}  // namespace
}  // namespace app_test
