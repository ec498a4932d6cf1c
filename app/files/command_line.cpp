/*
 * Turns the arguments into one CommandLine and carries nothing out itself. The cases are tried in
 * a fixed order and the first that fits ends the parse: a parse error, help, version, a batch
 * command, and last the files to open in a window. One table of batch commands feeds both the
 * registration of options and the search for those given, so the two cannot drift apart.
 */
#include "app/files/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <vector>

#include "app/base/app_info.h"

namespace app {
namespace {

// A command that runs without a window on the files given after it.
struct BatchCommand {
  const char* option;
  CommandLine::Action action;
  // Both bounds are inclusive: 1 and 2 let extract take a song alone or a song and an output file.
  qsizetype min_files;
  qsizetype max_files;
  const char* description;  // for --help
  const char* usage;        // when the files given do not fit
};

// QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves it unchanged. The
// lookup waits for Translated, because this table may be set up before a translator is installed.
const std::array<BatchCommand, 4> kBatchCommands = {{
    {"embed", CommandLine::Action::kEmbedLyrics, 2, 2,
     QT_TRANSLATE_NOOP("CommandLine", "tarvelo --embed 歌词 歌曲：把歌词文件写入歌曲的标签，不打开窗口。"),
     QT_TRANSLATE_NOOP("CommandLine", "用法：tarvelo --embed 歌词 歌曲")},
    {"extract", CommandLine::Action::kExtractLyrics, 1, 2,
     QT_TRANSLATE_NOOP("CommandLine",
                       "tarvelo --extract 歌曲 [输出.lrc]：取出歌曲标签中的歌词（未给输出文件时写到标准输出），不打开窗口。"),
     QT_TRANSLATE_NOOP("CommandLine", "用法：tarvelo --extract 歌曲 [输出.lrc]")},
    {"convert", CommandLine::Action::kConvertLyrics, 2, 2,
     QT_TRANSLATE_NOOP("CommandLine",
                       "tarvelo --convert 输入 输出：按扩展名（.lrc .srt .ass .ttml .yrc .qrc .lys）转换歌词文件，不打开窗口。"),
     QT_TRANSLATE_NOOP("CommandLine", "用法：tarvelo --convert 输入 输出")},
    {"check", CommandLine::Action::kCheckLyrics, 1, 1,
     QT_TRANSLATE_NOOP("CommandLine",
                       "tarvelo --check 文件：列出歌词文件的时间问题，每行一个，有问题时退出码为 1，不打开窗口。"),
     QT_TRANSLATE_NOOP("CommandLine", "用法：tarvelo --check 文件")},
}};

// The context has to be the one marked in the table, or the lookup finds nothing and the text
// comes back untranslated.
QString Translated(const char* text) { return QCoreApplication::translate("CommandLine", text); }

CommandLine Failure(const QString& text) {
  CommandLine result;
  result.action = CommandLine::Action::kFailAndExit;
  result.output = text + QLatin1Char('\n');
  return result;
}

// The one batch command given, with its files; two at once are refused.
CommandLine BatchCommandLine(const std::vector<const BatchCommand*>& given, const QStringList& files) {
  // Needs at least one command, which the caller checks, since front() of an empty vector is
  // undefined. The two names follow the table and not the order typed: "--check --embed" is
  // refused as --embed and --check, and with three given the third is not named.
  if (given.size() > 1) {
    return Failure(Translated("一次只能使用 --%1 和 --%2 之一").arg(QLatin1String(given[0]->option),
                                                                 QLatin1String(given[1]->option)));
  }
  const BatchCommand& command = *given.front();
  // "--embed a.lrc" gives one file where two are needed, so the result is the usage line of embed.
  if (files.size() < command.min_files || files.size() > command.max_files) return Failure(Translated(command.usage));
  CommandLine result;
  result.action = command.action;
  result.batch_files = files;
  return result;
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(Description());
  const QCommandLineOption help_option = parser.addHelpOption();
  const QCommandLineOption version_option(
      {QStringLiteral("v"), QStringLiteral("version")},
      QCoreApplication::translate("CommandLine", "显示版本后退出。"));
  parser.addOption(version_option);
  for (const BatchCommand& command : kBatchCommands) {
    parser.addOption(QCommandLineOption(QLatin1String(command.option), Translated(command.description)));
  }
  parser.addPositionalArgument(
      QStringLiteral("FILE"),
      QCoreApplication::translate("CommandLine", "歌词 (%1) 或歌曲 (%2)，顺序不限。")
          .arg(FilterPatterns(FileKind::kLyrics), FilterPatterns(FileKind::kMusic)),
      QStringLiteral("[FILE…]"));

  CommandLine result;
  // parse() reports an error through its result, whereas process() would print and end the program
  // itself, leaving the caller no say.
  if (!parser.parse(arguments)) return Failure(parser.errorText());
  // Help and version come before the batch commands, so "--help --embed" prints the help although
  // embed has no files.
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
  std::vector<const BatchCommand*> batch;
  for (const BatchCommand& command : kBatchCommands) {
    // The pointers refer to the static table and not to a copy, so they stay valid after the loop.
    if (parser.isSet(QLatin1String(command.option))) batch.push_back(&command);
  }
  if (!batch.empty()) return BatchCommandLine(batch, parser.positionalArguments());
  QStringList paths;
  // Made absolute here, against the current folder; batch files are passed on as typed. The action
  // is left at its default, kOpenWindow.
  for (const QString& argument : parser.positionalArguments()) paths << QFileInfo(argument).absoluteFilePath();
  result.files = SortForOpening(paths);
  return result;
}

}  // namespace app
