#include <QApplication>

#include <cstdio>

#include "app/Unit1.h"
#include "app/base/app_info.h"
#include "app/files/command_line.h"
#include "app/language/language_manager.h"

namespace {

// --help and --version answer on a terminal without a display, in the
// terminal's language.
app::CommandLine ReadCommandLine(int& argc, char* argv[]) {
  const QCoreApplication terminal(argc, argv);
  const app::LanguageManager language(app::SystemLanguage());
  return app::ParseCommandLine(QCoreApplication::arguments());
}

}  // namespace

int main(int argc, char* argv[]) {
  const app::CommandLine command_line = ReadCommandLine(argc, argv);
  switch (command_line.action) {
    case app::CommandLine::Action::kPrintAndExit:
      std::fputs(command_line.output.toLocal8Bit().constData(), stdout);
      return 0;
    case app::CommandLine::Action::kFailAndExit:
      std::fputs(command_line.output.toLocal8Bit().constData(), stderr);
      return 1;
    case app::CommandLine::Action::kOpenWindow: break;
  }
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tarvelo"));
  QApplication::setApplicationVersion(app::Version());
  QGuiApplication::setDesktopFileName(QStringLiteral(TARVELO_APP_ID));
  TForm1 Form1;
  Form1.show();
  Form1.OpenFiles(command_line.files);
  return QApplication::exec();
}
