#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <optional>

#include "app/Unit1.h"
#include "app/base/app_info.h"
#include "app/files/command_line.h"
#include "app/language/language_manager.h"
#include "app/lyric_formats/lyric_file_commands.h"
#include "app/song_tags/song_lyrics_batch.h"

namespace {

// --help, --version and the batch commands answer on a terminal without a
// display, in the terminal's language: the exit status, or nullopt when the
// window is to open with files.
std::optional<int> AnswerInTerminal(int& argc, char* argv[], app::FilesToOpen& files) {
  const QCoreApplication terminal(argc, argv);
  const app::LanguageManager language(app::SystemLanguage());
  const app::CommandLine command_line = app::ParseCommandLine(QCoreApplication::arguments());
  const QStringList& given = command_line.batch_files;
  switch (command_line.action) {
    case app::CommandLine::Action::kPrintAndExit:
      std::fputs(command_line.output.toLocal8Bit().constData(), stdout);
      return 0;
    case app::CommandLine::Action::kFailAndExit:
      std::fputs(command_line.output.toLocal8Bit().constData(), stderr);
      return 1;
    case app::CommandLine::Action::kEmbedLyrics: return app::EmbedLyricsFile(given[0], given[1], stderr);
    case app::CommandLine::Action::kExtractLyrics:
      return app::ExtractLyrics(given[0], given.value(1), stdout, stderr);
    case app::CommandLine::Action::kConvertLyrics: return app::ConvertLyricsFile(given[0], given[1], stderr);
    case app::CommandLine::Action::kCheckLyrics: return app::CheckLyricsFile(given[0], stdout, stderr);
    case app::CommandLine::Action::kOpenWindow: break;
  }
  files = command_line.files;
  return std::nullopt;
}

}  // namespace

int main(int argc, char* argv[]) {
  app::FilesToOpen files;
  if (const std::optional<int> status = AnswerInTerminal(argc, argv, files)) return *status;
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tarvelo"));
  QApplication::setApplicationVersion(app::Version());
  QGuiApplication::setDesktopFileName(QStringLiteral(TARVELO_APP_ID));
  TForm1 Form1;
  Form1.show();
  // Once the event loop runs, so the window is up before any file is read.
  QTimer::singleShot(0, &Form1, [&Form1, files] { Form1.OpenFiles(files); });
  return QApplication::exec();
}
