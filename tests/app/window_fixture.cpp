/*
 * Builds and drives a real application window for the GUI tests. The constructor resets the stored
 * settings and then calls OpenWindow, which leaves the new form in form_ and its scripted dialogs
 * in prompts_. The other helpers work on the window through these two, so they need OpenWindow to
 * have run. Text and caret are set straight on the sheet's editor, while keys and songs take the
 * user's way through focus, actions and the open dialog.
 */
#include "tests/app/window_fixture.h"

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include "app/base/settings.h"
#include "tests/playback/audio_fixtures.h"
#include "tests/app/window_controls.h"

namespace app_test {

WindowTest::WindowTest() {
  {  // every window starts as on a first run
    app::Settings settings;
    settings.SetLanguage({});
    settings.SetRecentFiles({});
    settings.SetLastFolder({});
  }
  OpenWindow();
}

// The base constructor has already opened a window on the shared settings; this second OpenWindow
// replaces it with one built after the variable points into temp_.
OwnSettingsWindowTest::OwnSettingsWindowTest() : config_home_(qgetenv("XDG_CONFIG_HOME")) {
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(temp_.path()));
  OpenWindow();
}

OwnSettingsWindowTest::~OwnSettingsWindowTest() {
  // The window goes first, so that it closes while the variable still names the test's own folder.
  form_.reset();
  qputenv("XDG_CONFIG_HOME", config_home_);
}

void WindowTest::OpenWindow() {
  form_.reset();
  auto prompts = std::make_unique<ScriptedPrompts>();
  // Taken before the move, since the form owns the prompts from then on; a pointer copied before a
  // reopening dangles after it.
  prompts_ = prompts.get();
  form_ = std::make_unique<TForm1>("fakesink sync=true", std::move(prompts),
                                   app::DraftKeeping{drafts_.path().toStdString(), draft_interval_});
  form_->show();
  form_->activateWindow();
  QApplication::setActiveWindow(form_.get());
  EXPECT_TRUE(QTest::qWaitForWindowActive(form_.get()));
}

QAction* WindowTest::Action(const char* id) const {
  auto* action = form_->findChild<QAction*>(id);
  EXPECT_NE(action, nullptr) << id;
  return action;
}

QToolButton* WindowTest::Image(const char* name) const {
  auto* image = form_->findChild<QToolButton*>(name);
  EXPECT_NE(image, nullptr) << name;
  return image;
}

void WindowTest::SetSheet(const QString& text) {
  Sheet(*form_)->setPlainText(text);
  // setPlainText leaves the document unmodified, so the flag that marks a user's edit is set by
  // hand.
  Sheet(*form_)->document()->setModified(true);
  PutCaretOnLine(0);
}

QStringList WindowTest::SheetLines() const {
  QStringList lines;
  for (QTextBlock block = Sheet(*form_)->document()->begin(); block.isValid(); block = block.next()) {
    lines << block.text();
  }
  return lines;
}

void WindowTest::PutCaretOnLine(int line) {
  QTextCursor cursor(Sheet(*form_)->document()->findBlockByNumber(line));
  Sheet(*form_)->setTextCursor(cursor);
}

int WindowTest::CaretLine() const { return Sheet(*form_)->textCursor().blockNumber(); }

void WindowTest::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* target = QApplication::focusWidget();
  QTest::keyClick(target != nullptr ? target : form_.get(), key, modifiers);
}

void WindowTest::LoadSong(const std::filesystem::path& song) {
  // Queued before the trigger, so the answer is there when the dialog asks for it.
  prompts_->open_answers.push_back(QString::fromStdString(song.string()));
  Action("MP31")->trigger();
  ASSERT_TRUE(prompts_->errors.empty()) << prompts_->errors.front().toStdString();
}

const std::filesystem::path& WindowTest::TestSong() {
  // Static like the path below, so the folder and the song in it last until the process ends.
  static QTemporaryDir songs;
  static const std::filesystem::path song = playback::fixtures::MakeToneFile(
      songs.path().toStdString(), playback::fixtures::AudioFormat::kMp3, 20'000);
  return song;
}

std::filesystem::path WindowTest::TempPath(const char* name) const {
  return std::filesystem::path(temp_.path().toStdString()) / name;
}

}  // namespace app_test
