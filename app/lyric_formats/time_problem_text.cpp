/*
 * Words one time problem as a line of text for both the list and the command line. Reason picks
 * the sentence for the kind, and TimeProblemText fills in the time and puts the line number in
 * front.
 */
#include "app/lyric_formats/time_problem_text.h"

#include <QCoreApplication>

#include "app/base/qt_compat.h"
#include "lyrics/clock_text.h"

namespace app {
namespace {

QString Tr(const char* source) { return QCoreApplication::translate("TimeProblemText", source); }

// A time below zero keeps its sign, which is the fault being shown.
QString Clock(std::int64_t ms) {
  const QString clock = ToQt(lyrics::ClockText(ms < 0 ? -ms : ms));
  return ms < 0 ? QLatin1Char('-') + clock : clock;
}

QString Reason(const formats::TimeProblem& problem) {
  using Kind = formats::TimeProblem::Kind;
  // There is no default case, so a compiler can warn when a new kind is left out.
  switch (problem.kind) {
    case Kind::kOutOfOrder: return Tr(QT_TRANSLATE_NOOP("TimeProblemText", "时间早于上一行 (%1)"));
    case Kind::kSameTime: return Tr(QT_TRANSLATE_NOOP("TimeProblemText", "时间与上一行相同 (%1)"));
    case Kind::kBelowZero: return Tr(QT_TRANSLATE_NOOP("TimeProblemText", "时间小于零 (%1)"));
    case Kind::kPastSongEnd: return Tr(QT_TRANSLATE_NOOP("TimeProblemText", "时间超过歌曲结尾 (%1)"));
    case Kind::kWordOutsideLine: return Tr(QT_TRANSLATE_NOOP("TimeProblemText", "逐字时间不在本行之内 (%1)"));
    case Kind::kWordsOutOfOrder: return Tr(QT_TRANSLATE_NOOP("TimeProblemText", "逐字时间先后颠倒 (%1)"));
    case Kind::kUntimedBetween: return Tr(QT_TRANSLATE_NOOP("TimeProblemText", "有歌词却没有时间"));
  }
  return {};
}

}  // namespace

QString TimeProblemText(const formats::TimeProblem& problem) {
  QString reason = Reason(problem);
  // The sentence for an untimed line has no %1, as there is no time to show; every other one has.
  if (problem.kind != formats::TimeProblem::Kind::kUntimedBetween) reason = reason.arg(Clock(problem.ms));
  return Tr(QT_TRANSLATE_NOOP("TimeProblemText", "第 %1 行：%2")).arg(problem.line_index + 1).arg(reason);
}

}  // namespace app
