// The window in a process of its own, for the test that kills it: drafts go to
// argv[1] every 20 ms; it loads the song argv[3] (if given), types argv[2] into
// the sheet, prints "written" once a draft holds the text, and waits to be killed.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QInputMethodEvent>
#include <QTimer>

#include <cstdio>

#include "app/Unit1.h"
#include "tests/app/scripted_prompts.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc < 3) return 2;
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const QString text = QString::fromUtf8(argv[2]);
  auto prompts = std::make_unique<app_test::ScriptedPrompts>();
  app_test::ScriptedPrompts& scripted = *prompts;
  TForm1 form("fakesink sync=true", std::move(prompts),
              app::DraftKeeping{folder.toStdString(), std::chrono::milliseconds(20)});
  form.show();
  if (argc > 3) {
    scripted.open_answers.push_back(QString::fromLocal8Bit(argv[3]));
    form.MP31->trigger();
  }
  QInputMethodEvent commit;  // Chinese text arrives as an input method commits it
  commit.setCommitString(text);
  QApplication::sendEvent(form.RichEdit1, &commit);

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
