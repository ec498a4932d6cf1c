#pragma once

#include <QAction>
#include <QStringList>
#include <QToolButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <ostream>

#include "app/Unit1.h"
#include "tests/app/scripted_prompts.h"

// Readable QStrings in the failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace app_test {

// A fresh window, shown and active so its shortcuts fire, with scripted
// dialogs and songs played into a clocked fakesink.
class WindowTest : public ::testing::Test {
 protected:
  WindowTest();

  // A new window in place of the old one (closed without asking), as after a
  // restart: it reads the settings afresh.
  void OpenWindow();

  // The window's command of this id (its object name); fails the test when
  // there is none.
  QAction* Action(const char* id) const;
  // A toolbar image by its object name.
  QToolButton* Image(const char* name) const;

  // The sheet's text replaced as the user's edit (unsaved); the caret at the
  // start of the first line.
  void SetSheet(const QString& text);
  QStringList SheetLines() const;
  void PutCaretOnLine(int line);
  int CaretLine() const;

  // A key press delivered as the keyboard would: to the control holding the
  // focus, shortcuts first.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

  // Load music through the open dialog; the song plays.
  void LoadSong(const std::filesystem::path& song);
  // A 20-second mp3 tone, made once per run.
  static const std::filesystem::path& TestSong();

  std::filesystem::path TempPath(const char* name) const;

  QTemporaryDir temp_;
  // The window's recovery drafts, apart from the files a test writes, and how
  // long a change waits for its draft (as in the program unless a test
  // changes it before OpenWindow).
  QTemporaryDir drafts_;
  std::chrono::milliseconds draft_interval_{10'000};
  ScriptedPrompts* prompts_;  // owned by form_
  std::unique_ptr<TForm1> form_;
};

// A window remembering into a settings folder of the test's own, so what it
// stores reaches no other test.
class OwnSettingsWindowTest : public WindowTest {
 protected:
  OwnSettingsWindowTest();
  ~OwnSettingsWindowTest() override;

 private:
  QByteArray config_home_;
};

}  // namespace app_test
