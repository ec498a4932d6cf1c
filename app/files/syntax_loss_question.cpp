/*
 * Builds the question shown before a save in a syntax that cannot hold some lines exactly: a
 * heading, one line for each loss up to a limit, a count of the rest, and the closing question. It
 * only makes the text; asking and acting on the answer are the caller's.
 */
#include "app/files/syntax_loss_question.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

#include "app/base/qt_compat.h"
#include "lyrics/clock_text.h"

namespace app {
namespace {

// A long list helps no one: the first lines, and how many more.
constexpr std::size_t kLinesNamed = 10;

QString Clock(std::int64_t ms) { return ToQt(lyrics::ClockText(ms)); }

QString HowLineChanges(const lyrics::SyntaxLoss& loss, const QString& syntax_name) {
  QString line = QCoreApplication::translate("SyntaxLoss", "第 %1 行：").arg(loss.line + 1);
  switch (loss.kind) {
    case lyrics::SyntaxLoss::Kind::kFirstWordTime:
      // The word's time fills both places marked %1, as it is named again as the one dropped.
      return line + QCoreApplication::translate("SyntaxLoss", "第一个字的时间 %1 与行时间 %2 不同；%3 格式以行时间作为第一个字的开始，%1 将被舍去")
                        .arg(Clock(loss.word_ms), Clock(loss.line_ms), syntax_name);
    case lyrics::SyntaxLoss::Kind::kWordsReadAsTag:
      // Both values go in at once, so a "%2" within the lyrics stays as it is.
      return line + QCoreApplication::translate("SyntaxLoss", "歌词中的“%1”在 %2 格式中会被读作时间标签").arg(ToQt(loss.text), syntax_name);
  }
  return line;
}

}  // namespace

QString SyntaxLossQuestion(const std::vector<lyrics::SyntaxLoss>& losses, lyrics::InlineSyntax syntax) {
  const QString syntax_name = syntax == lyrics::InlineSyntax::kA2 ? QStringLiteral("A2") : QStringLiteral("ESLyric");
  QStringList text{QCoreApplication::translate("SyntaxLoss", "以 %1 格式保存时，下列各行的时间无法原样保留：").arg(syntax_name)};
  for (std::size_t i = 0; i < std::min(kLinesNamed, losses.size()); ++i) {
    text << HowLineChanges(losses[i], syntax_name);
  }
  if (losses.size() > kLinesNamed) {
    // With 13 losses, 10 are named and this is 3. translate() takes the number for %n as an int,
    // hence the cast.
    const int more = static_cast<int>(losses.size() - kLinesNamed);
    text << QCoreApplication::translate("SyntaxLoss", "另有 %n 处", nullptr, more);
  }
  text << QCoreApplication::translate("SyntaxLoss", "仍要保存吗？");
  return text.join('\n');
}

}  // namespace app
