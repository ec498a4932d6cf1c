// The window in a process of its own, for the test that kills it:
//   draft_child FOLDER TITLE TEXT [FILE...]
// keeps its drafts in FOLDER every 20 ms, opens the files as the command line
// does, puts TITLE in the title field and types TEXT at the end of the sheet,
// prints "written" once a draft holds the text, and waits to be killed.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

#include <cstdio>

#include "app/Unit1.h"
#include "app/files/file_kinds.h"
#include "tests/app/draft_helpers.h"
#include "tests/app/scripted_prompts.h"
#include "tests/app/window_controls.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() < 4) return 2;
  const QString& folder = arguments[1];
  const QString& text = arguments[3];
  TForm1 form("fakesink sync=true", std::make_unique<app_test::ScriptedPrompts>(),
              app::DraftKeeping{folder.toStdString(), std::chrono::milliseconds(20)});
  form.show();
  form.OpenFiles(app::SortForOpening(arguments.mid(4)));
  app_test::TitleField(form)->setText(arguments[2]);
  app_test::Sheet(form)->moveCursor(QTextCursor::End);
  app_test::CommitText(app_test::Sheet(form), text);

  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    for (const QString& name : QDir(folder).entryList({"*.draft"}, QDir::Files)) {
      QFile draft(folder + "/" + name);
      if (draft.open(QIODevice::ReadOnly) && QString::fromUtf8(draft.readAll()).contains(text)) {
        std::puts("written");
        std::fflush(stdout);
        poll.stop();
      }
    }
  });
  poll.start(10);
  return QApplication::exec();
}
