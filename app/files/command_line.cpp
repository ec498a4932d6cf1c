#include "app/files/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include "app/base/app_info.h"

namespace app {

CommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(Description());
  const QCommandLineOption help_option = parser.addHelpOption();
  const QCommandLineOption version_option(
      {QStringLiteral("v"), QStringLiteral("version")},
      QCoreApplication::translate("CommandLine", "显示版本后退出。"));
  parser.addOption(version_option);
  parser.addPositionalArgument(
      QStringLiteral("FILE"),
      QCoreApplication::translate("CommandLine", "歌词 (%1) 或歌曲 (%2)，顺序不限。")
          .arg(FilterPatterns(FileKind::kLyrics), FilterPatterns(FileKind::kMusic)),
      QStringLiteral("[FILE…]"));

  CommandLine result;
  if (!parser.parse(arguments)) {
    result.action = CommandLine::Action::kFailAndExit;
    result.output = parser.errorText() + QLatin1Char('\n');
    return result;
  }
  if (parser.isSet(help_option)) {
    result.action = CommandLine::Action::kPrintAndExit;
    result.output = parser.helpText();
    return result;
  }
  if (parser.isSet(version_option)) {
    result.action = CommandLine::Action::kPrintAndExit;
    result.output = QStringLiteral("tarvelo %1\n").arg(Version());
    return result;
  }
  QStringList paths;
  for (const QString& argument : parser.positionalArguments()) paths << QFileInfo(argument).absoluteFilePath();
  result.files = SortForOpening(paths);
  return result;
}

}  // namespace app
