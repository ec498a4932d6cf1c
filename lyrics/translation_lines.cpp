/*
 * Merges a pasted translation into a lyric sheet, and takes translations out again.
 * WithPastedTranslation reduces the sheet and the paste to two lists of entries, the lines that
 * can pair, each with its stanza number. Lists of equal length are paired by position while the
 * sheet is rebuilt group by group; otherwise the stanza numbers serve to find where the two part.
 * The input lines are only read, and each result is a new sheet.
 */
#include "lyrics/translation_lines.h"

#include <algorithm>
#include <string>
#include <vector>

#include "lyrics/lrc_file.h"
#include "lyrics/time_tag.h"

namespace lyrics {
namespace {

// A line that pairs, and the stanza it stands in (counted from 0).
struct Entry {
  std::size_t line;
  std::size_t stanza;
};

// Strips spaces and tabs only; the result is a view into text, so it must not outlive it.
std::string_view Trimmed(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return {};
  return text.substr(begin, text.find_last_not_of(" \t") + 1 - begin);
}

// Collects entries as lines come; a run of blank lines starts a new stanza.
class Stanzas {
 public:
  void Add(std::size_t line, bool has_words) {
    if (!has_words) {
      // A gap counts only once an entry exists, so blank lines at the top do not push the first
      // stanza off 0. The number rises when the next line with words arrives, so blank lines at
      // the end open no stanza.
      gap_ = gap_ || !entries_.empty();
      return;
    }
    if (gap_) ++stanza_;
    gap_ = false;
    entries_.push_back({line, stanza_});
  }
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
  std::size_t stanza_ = 0;
  bool gap_ = false;
};

// How many entries from `from` on stand in the stanza of entries[from].
std::size_t StanzaSize(const std::vector<Entry>& entries, std::size_t from) {
  std::size_t end = from;
  while (end < entries.size() && entries[end].stanza == entries[from].stanza) ++end;
  return end - from;
}

// The entry index where the two lists part (see PasteMismatch).
std::size_t PartingIndex(const std::vector<Entry>& a, const std::vector<Entry>& b) {
  const auto one_stanza = [](const std::vector<Entry>& entries) {
    return entries.empty() || entries.back().stanza == 0;
  };
  // With one side in a single stanza, comparing sizes would report a parting at the other side's
  // first blank line, so only the totals count.
  if (one_stanza(a) || one_stanza(b)) return std::min(a.size(), b.size());
  std::size_t i = 0;
  while (i < a.size() && i < b.size()) {
    const std::size_t size_a = StanzaSize(a, i);
    const std::size_t size_b = StanzaSize(b, i);
    // With stanzas of 4 and 4 against 4 and 3, the first round moves i to 4 and the second returns
    // 4 + 3 = 7, the first entry the shorter stanza lacks.
    if (size_a != size_b) return i + std::min(size_a, size_b);
    i += size_a;
  }
  return i;
}

std::optional<std::size_t> LineAt(const std::vector<Entry>& entries, std::size_t index) {
  if (index >= entries.size()) return std::nullopt;
  return entries[index].line;
}

// An ID tag line or a line of time tags alone comes out empty and so pairs with nothing. The outer
// trim drops blanks between the tags and the words.
std::string PastedWords(std::string_view line) {
  if (IsIdTagLine(Trimmed(line))) return {};
  return std::string(Trimmed(WithoutLeadingTimeTags(Trimmed(line))));
}

void AddLine(MarkedSheet& sheet, std::string line, LineRole role) {
  // Lines and marks grow together, so that a mark's index is its line's index.
  sheet.lines.push_back(std::move(line));
  sheet.marks.push_back(role);
}

}  // namespace

std::variant<MarkedSheet, PasteMismatch> WithPastedTranslation(const SheetLines& lines,
                                                               const CompanionMarks& marks,
                                                               std::string_view pasted) {
  const std::vector<LineRole> roles = LineRoles(lines, marks);
  const std::vector<LineGroup> groups = GroupsOf(roles);
  Stanzas lyric;
  for (const LineGroup& group : groups) {
    const std::string& line = lines[group.first];
    // Only the first line of a group is offered for pairing; the lines after it are its
    // companions.
    lyric.Add(group.first, !Trimmed(WordsOf(line)).empty() && !IsIdTagLine(line));
  }
  Stanzas translation;
  const SheetLines pasted_lines = SplitLines(pasted);
  // Indexed by pasted line, blank ones included, because an entry's line number is used to look
  // the words up again.
  std::vector<std::string> words(pasted_lines.size());
  for (std::size_t i = 0; i < pasted_lines.size(); ++i) {
    words[i] = PastedWords(pasted_lines[i]);
    translation.Add(i, !words[i].empty());
  }
  const std::vector<Entry>& a = lyric.Entries();
  const std::vector<Entry>& b = translation.Entries();
  // Equal counts are enough to pair, even where the stanzas are divided differently.
  if (b.empty() || a.empty() || a.size() != b.size()) {
    const std::size_t parting = PartingIndex(a, b);
    const PasteProblem problem = b.empty()   ? PasteProblem::kNothingPasted
                                 : a.empty() ? PasteProblem::kNoLyricLines
                                             : PasteProblem::kCountsDiffer;
    return PasteMismatch{problem, a.size(), b.size(), LineAt(a, parting), LineAt(b, parting)};
  }
  MarkedSheet sheet;
  sheet.lines.reserve(lines.size() + b.size());
  std::size_t next = 0;
  for (const LineGroup& group : groups) {
    AddLine(sheet, lines[group.first], roles[group.first]);
    // The entries were collected in group order, so one cursor suffices: a group whose first line
    // is not the next entry has no words to pair and is copied whole.
    const bool translated = next < a.size() && a[next].line == group.first;
    if (translated) {
      AddLine(sheet, std::string(LeadingTagsOf(lines[group.first])) + words[b[next++].line],
              LineRole::kTranslation);
    }
    for (std::size_t i = group.first + 1; i < group.end; ++i) {
      // Earlier translations are dropped only in a group that has just received a new one.
      if (!translated || roles[i] != LineRole::kTranslation) AddLine(sheet, lines[i], roles[i]);
    }
  }
  return sheet;
}

RemovedTranslations WithoutTranslations(const SheetLines& lines, const CompanionMarks& marks) {
  const std::vector<LineRole> roles = LineRoles(lines, marks);
  RemovedTranslations result;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (roles[i] == LineRole::kTranslation) {
      ++result.removed;
    } else {
      AddLine(result.sheet, lines[i], roles[i]);
    }
  }
  return result;
}

}  // namespace lyrics
