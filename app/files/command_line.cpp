#include "app/files/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include "app/base/app_info.h"

namespace app {
namespace {

// --embed LYRICS SONG, --extract SONG [OUT]; any other count of files is refused.
CommandLine SongTagsCommand(bool embed, const QStringList& files) {
  CommandLine result;
  if (embed && files.size() == 2) {
    result.action = CommandLine::Action::kEmbedLyrics;
    result.lyrics_path = files[0];
    result.song_path = files[1];
  } else if (!embed && (files.size() == 1 || files.size() == 2)) {
    result.action = CommandLine::Action::kExtractLyrics;
    result.song_path = files[0];
    result.out_path = files.value(1);
  } else {
    result.action = CommandLine::Action::kFailAndExit;
    result.output = (embed ? QCoreApplication::translate("CommandLine", "用法：tarvelo --embed 歌词 歌曲")
                           : QCoreApplication::translate("CommandLine", "用法：tarvelo --extract 歌曲 [输出.lrc]")) +
                    QLatin1Char('\n');
  }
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
  const QCommandLineOption embed_option(
      QStringLiteral("embed"),
      QCoreApplication::translate("CommandLine", "tarvelo --embed 歌词 歌曲：把歌词文件写入歌曲的标签，不打开窗口。"));
  parser.addOption(embed_option);
  const QCommandLineOption extract_option(
      QStringLiteral("extract"),
      QCoreApplication::translate(
          "CommandLine", "tarvelo --extract 歌曲 [输出.lrc]：取出歌曲标签中的歌词（未给输出文件时写到标准输出），不打开窗口。"));
  parser.addOption(extract_option);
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
  const QStringList arguments_given = parser.positionalArguments();
  if (parser.isSet(embed_option) || parser.isSet(extract_option)) {
    return SongTagsCommand(parser.isSet(embed_option), arguments_given);
  }
  QStringList paths;
  for (const QString& argument : arguments_given) paths << QFileInfo(argument).absoluteFilePath();
  result.files = SortForOpening(paths);
  return result;
}

}  // namespace app
