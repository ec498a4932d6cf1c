#include "app/timing/timing_tools.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QStringList>
#include <QTextBlock>

#include <algorithm>
#include <span>
#include <utility>

#include "app/commands/command_guard.h"
#include "app/sheet/plain_text_sheet.h"
#include "app/base/prompts.h"
#include "app/base/qt_compat.h"
#include "app/sheet/sheet_text.h"
#include "app/timing/stamp_clock.h"
#include "app/timing/word_mode.h"
#include "app/translation/companion_marks.h"
#include "app/translation/paired_sheet.h"
#include "lyrics/clock_text.h"
#include "lyrics/tag_commands.h"
#include "lyrics/tag_timing.h"
#include "lyrics/time_tag.h"
#include "playback/transport.h"

namespace app {
namespace {

// Replays start this far before the line, so the ear catches the line's start.
constexpr std::int64_t kReplayLeadMs = 1000;
constexpr int kStatusShowMs = 4000;

// The lines a shift covers, [first, end). The caret's line is where the
// selection starts, as for the tag commands.
std::pair<int, int> LinesToShift(const QTextCursor& caret, ShiftScope scope, int line_count) {
  const QTextDocument& document = *caret.document();
  const int first = document.findBlock(caret.selectionStart()).blockNumber();
  switch (scope) {
    case ShiftScope::kAllLines: return {0, line_count};
    case ShiftScope::kFromCaretLine: return {first, line_count};
    case ShiftScope::kSelectedLines: break;
  }
  const QTextBlock last = document.findBlock(caret.selectionEnd());
  // A selection that ends at the start of a line does not take that line in.
  const bool ends_before_last = last.position() == caret.selectionEnd() && last.blockNumber() > first;
  return {first, last.blockNumber() + (ends_before_last ? 0 : 1)};
}

// The lines [first, end) widened to whole groups: a pair shifts as one.
std::pair<int, int> WholeGroups(const QTextDocument& document, std::pair<int, int> lines) {
  // An empty range has no last line, so second - 1 below would name a line outside it.
  if (lines.first >= lines.second) return lines;
  return {static_cast<int>(GroupOfLine(document, lines.first).first),
          static_cast<int>(GroupOfLine(document, lines.second - 1).end)};
}

}  // namespace

TimingTools::TimingTools(QPlainTextEdit& sheet, playback::Transport& transport,
                         const StampClock& stamp_clock, WordMode& word_mode, Prompts& prompts,
                         QStatusBar& status_bar, QObject* parent)
    : QObject(parent),
      sheet_(sheet),
      transport_(transport),
      stamp_clock_(stamp_clock),
      word_mode_(word_mode),
      prompts_(prompts),
      status_bar_(status_bar),
      writer_(sheet) {}

void TimingTools::WatchPreviewList(QListWidget& list) {
  connect(&list, &QListWidget::itemDoubleClicked, this, [this](const QListWidgetItem* item) {
    // The lead is 0, so playback starts exactly at the line's time, unlike a replay. The text is
    // copied into the inner lambda, so playing does not depend on the list item.
    RunGuarded(prompts_, [this, line = item->text()] { PlayFromLine(line, 0); });
  });
}

void TimingTools::Nudge(std::int64_t delta_ms) {
  // Word mode takes over the whole command: even when it moved nothing, the line's own tags are
  // not nudged instead.
  if (word_mode_.On()) {
    const std::optional<std::int64_t> moved_ms = word_mode_.Nudge(delta_ms);
    // A tag moved to 1400 ms plays from 400; one at 600 would give -400 and plays from 0.
    if (moved_ms && transport_.MusicChosen()) transport_.PlayFromMs(std::max<std::int64_t>(*moved_ms - kReplayLeadMs, 0));
    return;
  }
  // A pair moves as one: the original's tags, copied to its companions.
  const QTextDocument& document = *sheet_.document();
  // The caret may stand on a companion; starting from the group's first line makes the nudge act
  // on the original all the same.
  const lyrics::LineGroup group = GroupOfLine(document, sheet_.textCursor().blockNumber());
  const int line = static_cast<int>(group.first);
  lyrics::SheetLines before;
  for (int member = line; member < static_cast<int>(group.end); ++member) {
    before.push_back(FromQt(document.findBlockByNumber(member).text()));
  }
  const std::optional<std::string> nudged = lyrics::NudgedLine(before.front(), delta_ms);
  if (!nudged) {
    ShowStatus(tr("本行没有时间标签，无法微调"));
    return;
  }
  lyrics::SheetLines after{*nudged};
  // Starts at 1 because after already holds the original; its companions take the nudged tags but
  // keep their own text, so before and after stay equally long.
  for (std::size_t companion = 1; companion < before.size(); ++companion) {
    after.push_back(WithTagsOf(*nudged, before[companion]));
  }
  writer_.Write(line, before, after, std::nullopt, SheetWriter::Step::kJoinQuickRepeat);
  // Plays from the nudged text, so the user hears the new time rather than the old one.
  if (transport_.MusicChosen()) PlayFromLine(ToQt(*nudged), kReplayLeadMs);
}

void TimingTools::Replay(int lines_up) {
  // Lines count from 0 and lines_up 0 means the caret's own line; one line up from the first gives
  // -1, which is refused below.
  const int line = sheet_.textCursor().blockNumber() - lines_up;
  if (line < 0) {
    ShowStatus(tr("上面没有歌词行"));
    return;
  }
  PlayFromLine(sheet_.document()->findBlockByNumber(line).text(), kReplayLeadMs);
}

void TimingTools::ReStamp() {
  // Taken before any work on the sheet, so that work cannot delay the stamped time.
  const std::optional<std::int64_t> stamp_ms = stamp_clock_.StampMsNow();
  {
    PlainTextSheet sheet(writer_);
    PairedSheet pairs(sheet, *sheet_.document());
    // Called even without a stamp time: the flag tells RestampTag that there is none, and the text
    // is then empty.
    lyrics::RestampTag(pairs, stamp_ms.has_value(), stamp_ms ? lyrics::ClockText(*stamp_ms) : std::string());
  }
  // Only a sheet shown within its window takes the focus, so that typing does not go to a hidden
  // editor.
  if (stamp_ms && sheet_.isVisibleTo(sheet_.window())) sheet_.setFocus();
}

void TimingTools::ShiftTimes() {
  const QTextCursor caret = sheet_.textCursor();
  const std::optional<TimeShift> shift = prompts_.AskTimeShift(caret.hasSelection());
  if (!shift) return;
  const lyrics::SheetLines before = SheetLinesOf(sheet_);
  lyrics::SheetLines after = before;
  const auto [first, end] =
      WholeGroups(*sheet_.document(), LinesToShift(caret, shift->scope, static_cast<int>(after.size())));
  // The span is a view into after, so the shift changes those lines in place and the ones outside
  // the range stay equal to before.
  const lyrics::ShiftStops stops =
      lyrics::ShiftTimes(std::span(after).subspan(first, end - first), shift->delta_ms);
  // Lines keep their places, and so their marks: a long shift replaces its
  // stretch of blocks at once, which would drop them.
  ChangeMarked(*sheet_.document(), [&] { writer_.Write(0, before, after); }, MarksOf(*sheet_.document()));
  QStringList notes;
  if (stops.at_zero > 0) notes << tr("%n 个标签不能早于 00:00.00，已停在 00:00.00", nullptr, static_cast<int>(stops.at_zero));
  if (stops.at_max > 0) {
    const QString latest = ToQt(lyrics::ClockText(lyrics::kMaxClockMs));
    // tr fills %n from the count first; arg then puts the latest time in both places of %1.
    notes << tr("%n 个标签不能晚于 %1，已停在 %1", nullptr, static_cast<int>(stops.at_max)).arg(latest);
  }
  if (!notes.isEmpty()) ShowStatus(notes.join(' '));
}

void TimingTools::SortByTime() {
  const lyrics::SheetLines before = SheetLinesOf(sheet_);
  const std::optional<std::vector<std::size_t>> order = lyrics::TimeOrder(before);
  if (!order) {
    ShowStatus(tr("各行已按时间排好"));
    return;
  }
  // A line's mark moves with it, which keeps an untimed companion a companion.
  const lyrics::CompanionMarks marks = MarksOf(*sheet_.document());
  lyrics::SheetLines after;
  lyrics::CompanionMarks sorted_marks;
  after.reserve(before.size());
  sorted_marks.reserve(before.size());
  // Text and mark are picked by the same old index, which needs marks to hold one entry for each
  // line.
  for (const std::size_t line : *order) {
    after.push_back(before[line]);
    sorted_marks.push_back(marks[line]);
  }
  // The marks passed are the reordered ones; those read from the document would fall on the wrong
  // lines after the sort.
  ChangeMarked(*sheet_.document(), [&] { writer_.Write(0, before, after); }, sorted_marks);
}

// Takes the text rather than a line number, so preview items and freshly nudged lines work as well
// as lines of the sheet. Missing music is reported before a missing tag.
void TimingTools::PlayFromLine(const QString& line, std::int64_t lead_ms) {
  if (!transport_.MusicChosen()) {
    ShowStatus(tr("请先载入音乐"));
    return;
  }
  const std::optional<std::int64_t> time_ms = lyrics::LeadingTimeTagMs(FromQt(line));
  if (!time_ms) {
    ShowStatus(tr("这一行没有时间标签"));
    return;
  }
  // Stops at 0 when the lead reaches back past the song's start: a line at 300 ms with a lead of
  // 1000 plays from 0.
  transport_.PlayFromMs(std::max<std::int64_t>(*time_ms - lead_ms, 0));
}

void TimingTools::ShowStatus(const QString& text) { status_bar_.showMessage(text, kStatusShowMs); }

}  // namespace app
