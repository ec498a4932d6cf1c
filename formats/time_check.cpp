/*
 * Reports timing faults of an LRC sheet in line order. The sheet is first read into lines with
 * roles, and the start times of its lyric lines are collected; one pass then looks for negative
 * tags and untimed text, and a second checks each timed line against the timed line above it, the
 * song's end and its own words. All checks add to one shared list, which is sorted by line at the
 * end.
 */
#include "formats/time_check.h"

#include <algorithm>
#include <set>
#include <string>

#include "formats/lrc_lines.h"
#include "formats/text_tools.h"
#include "lyrics/time_tag.h"

namespace formats {
namespace {

using Kind = TimeProblem::Kind;
using Role = LrcLine::Role;

// "[-00:01.00]…": a time tag with a minus sign, which players skip or read as zero.
std::optional<std::int64_t> NegativeTagMs(std::string_view line) {
  // The tag is read again without its minus sign and the result negated: "[-00:01.00]" gives
  // -1000.
  if (!line.starts_with("[-")) return std::nullopt;
  const std::string unsigned_tag = "[" + std::string(line.substr(2));
  const std::optional<std::int64_t> ms = lyrics::LeadingTimeTagMs(unsigned_tag);
  if (!ms) return std::nullopt;
  return -*ms;
}

bool IsIdTag(std::string_view line) {
  line = Trimmed(line);
  const std::size_t colon = line.find(':');
  if (!line.starts_with('[') || !line.ends_with(']') || colon == std::string_view::npos || colon < 2) return false;
  return std::all_of(line.begin() + 1, line.begin() + static_cast<std::ptrdiff_t>(colon),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

// Serves a single Run, since problems_ is not cleared. It keeps a reference to the sheet, which
// must outlive it, and uses one index for both lines_ and read_, so the two must match line for
// line.
class Checker {
 public:
  Checker(const lyrics::SheetLines& lines, std::optional<std::int64_t> song_end_ms)
      : lines_(lines), read_(ReadLrcLines(lines)), song_end_ms_(song_end_ms) {
    for (const LrcLine& line : read_) {
      // Every time of a line with several tags goes in. Other roles are left out, so a translation
      // or an end stamp never counts as the next line's start.
      if (line.role == Role::kLyric) starts_.insert(line.karaoke.line_ms.begin(), line.karaoke.line_ms.end());
    }
  }

  std::vector<TimeProblem> Run() {
    CheckUntimed();
    std::optional<std::size_t> before;  // the last timed line
    for (std::size_t i = 0; i < read_.size(); ++i) {
      // Skipping these also leaves before on the nearest timed line above, however many untimed
      // lines lie between.
      if (read_[i].role == Role::kUntimed) continue;
      CheckOrder(i, before);
      CheckLineTimes(i);
      CheckWords(i);
      before = i;
    }
    // The untimed pass has added problems for the whole sheet by now, so they must be merged by
    // line. A stable sort keeps one line's problems in the order they were found.
    std::stable_sort(problems_.begin(), problems_.end(),
                     [](const TimeProblem& a, const TimeProblem& b) { return a.line_index < b.line_index; });
    return problems_;
  }

 private:
  static std::int64_t Earliest(const LrcLine& line) {
    // Needs at least one time, which is why untimed lines must be skipped before this is called.
    return *std::min_element(line.karaoke.line_ms.begin(), line.karaoke.line_ms.end());
  }

  // Each kind once a line. A line's problems are added while it is checked,
  // so a repeat can only be among the last ones.
  void Add(Kind kind, std::size_t index, std::int64_t ms) {
    // Stopping at another line's entry is enough because the untimed pass, whose entries lie
    // further up, reports kinds that no other check adds.
    for (auto p = problems_.rbegin(); p != problems_.rend() && p->line_index == index; ++p) {
      if (p->kind == kind) return;
    }
    problems_.push_back({kind, index, ms});
  }

  // Untimed text between the first and the last timed line; a negative tag
  // counts as a time there, being reported on its own.
  void CheckUntimed() {
    std::vector<bool> timed(read_.size());
    for (std::size_t i = 0; i < read_.size(); ++i) {
      timed[i] = read_[i].role != Role::kUntimed;
      if (const std::optional<std::int64_t> ms = NegativeTagMs(lines_[i])) {
        timed[i] = true;
        Add(Kind::kBelowZero, i, *ms);
      }
    }
    const auto first = std::find(timed.begin(), timed.end(), true);
    const auto last = std::find(timed.rbegin(), timed.rend(), true);
    if (first == timed.end()) return;
    const auto end = static_cast<std::size_t>(timed.rend() - last);
    for (auto i = static_cast<std::size_t>(first - timed.begin()); i < end; ++i) {
      if (!timed[i] && !IsBlank(lines_[i]) && !IsIdTag(lines_[i])) Add(Kind::kUntimedBetween, i, 0);
    }
  }

  void CheckOrder(std::size_t i, std::optional<std::size_t> before) {
    if (!before) return;
    const LrcLine& line = read_[i];
    const std::int64_t ms = Earliest(line);
    const std::int64_t before_ms = Earliest(read_[*before]);
    // Compared with the line directly above, not with the latest time so far: for 10 s, 5 s, 6 s
    // only the 5 s line is reported.
    if (ms < before_ms) {
      Add(Kind::kOutOfOrder, i, ms);
    } else if (ms == before_ms && (line.role == Role::kEndStamp ||
                                   (line.role == Role::kLyric && read_[*before].role != Role::kEndStamp))) {
      Add(Kind::kSameTime, i, ms);
    }
  }

  void CheckLineTimes(std::size_t i) {
    // Sorting a copy brings repeated tags together and puts the latest time last, while the line
    // itself keeps its order.
    std::vector<std::int64_t> times = read_[i].karaoke.line_ms;
    std::sort(times.begin(), times.end());
    const auto repeat = std::adjacent_find(times.begin(), times.end());
    if (repeat != times.end()) Add(Kind::kSameTime, i, *repeat);
    if (song_end_ms_ && times.back() > *song_end_ms_) Add(Kind::kPastSongEnd, i, times.back());
  }

  void CheckWords(std::size_t i) {
    const lyrics::KaraokeLine& karaoke = read_[i].karaoke;
    if (!karaoke.timed()) return;
    const auto& marks = karaoke.marks;
    for (std::size_t m = 1; m < marks.size(); ++m) {
      if (marks[m].ms < marks[m - 1].ms) {
        Add(Kind::kWordsOutOfOrder, i, marks[m].ms);
        break;
      }
    }
    const std::int64_t anchor = karaoke.anchor_ms.value_or(marks.front().ms);
    // upper_bound finds the first lyric start strictly later than the anchor, so the line's own
    // start is not taken for the next one. It goes by time, not by place in the sheet.
    const auto next = starts_.upper_bound(anchor);
    // With ends set, the last mark closes the last word and starts none, so it may reach into the
    // next line. If the next line starts at 12000, a word starting at 12000 is reported but a
    // closing mark there is not.
    const std::size_t word_marks = karaoke.ends ? marks.size() - 1 : marks.size();
    for (std::size_t m = 0; m < marks.size(); ++m) {
      const bool after_next = m < word_marks && next != starts_.end() && marks[m].ms >= *next;
      if (marks[m].ms < anchor || after_next) {
        Add(Kind::kWordOutsideLine, i, marks[m].ms);
        break;
      }
    }
    // The marks may be out of order, so the last one need not be the latest.
    const auto latest = std::max_element(marks.begin(), marks.end(),
                                         [](const auto& a, const auto& b) { return a.ms < b.ms; });
    if (song_end_ms_ && latest->ms > *song_end_ms_) {
      Add(Kind::kPastSongEnd, i, latest->ms);
    }
  }

  const lyrics::SheetLines& lines_;
  std::vector<LrcLine> read_;
  std::optional<std::int64_t> song_end_ms_;
  std::set<std::int64_t> starts_;  // every time a lyric line starts
  std::vector<TimeProblem> problems_;
};

}  // namespace

// Without song_end_ms the checks against the song's end are skipped and the others run as usual.
std::vector<TimeProblem> CheckTimes(const lyrics::SheetLines& lines,
                                    std::optional<std::int64_t> song_end_ms) {
  return Checker(lines, song_end_ms).Run();
}

}  // namespace formats
