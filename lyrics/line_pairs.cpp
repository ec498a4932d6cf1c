#include "lyrics/line_pairs.h"

#include <optional>

#include "lyrics/code_points.h"
#include "lyrics/inline_tags.h"
#include "lyrics/tag_positions.h"
#include "lyrics/time_tag.h"

namespace lyrics {
namespace {

// Both lines start with time tags, the same times in the same order.
bool SameLeadingTimes(std::string_view a, std::string_view b) {
  std::optional<TimeTagRead> tag_a = ReadLeadingTimeTag(a);
  std::optional<TimeTagRead> tag_b = ReadLeadingTimeTag(b);
  if (!tag_a || !tag_b) return false;
  while (tag_a && tag_b) {
    if (tag_a->ms != tag_b->ms) return false;
    a.remove_prefix(tag_a->length);
    b.remove_prefix(tag_b->length);
    tag_a = ReadLeadingTimeTag(a);
    tag_b = ReadLeadingTimeTag(b);
  }
  return !tag_a && !tag_b;
}

bool IsTimed(std::string_view line) { return LeadingTimeTagLength(line) > 0; }

// An untimed line marked as a companion belongs to the line above, whatever
// that is. A timed line belongs to it when its tags match those of the
// group so far: the nearest line above that is no such marked line (holder).
bool JoinsGroup(std::string_view holder, std::string_view line, LineRole mark) {
  if (IsTimed(line)) return IsTimedCompanion(holder, line);
  return IsCompanion(mark);
}

bool IsMarkedUntimed(const MarkedLine& line) { return IsCompanion(line.mark) && !IsTimed(line.text); }

// The nearest line at or above line that is not an untimed marked one (or line 0).
std::size_t TagHolder(const MarkedLineReader& read, std::size_t line) {
  while (line > 0 && IsMarkedUntimed(read(line))) --line;
  return line;
}

LineRole MarkOf(const CompanionMarks& marks, std::size_t line) {
  return line < marks.size() ? marks[line] : LineRole::kAlone;
}

// Spaces, digits and punctuation: what a romanization holds besides its letters.
bool IsRomanizationFiller(char32_t c) {
  return (c < 0x80 && !((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) || c == 0xA0 ||
         (c >= 0x2000 && c <= 0x206F) || (c >= 0x3000 && c <= 0x303F) || c == 0x30FB ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF01 && c <= 0xFF0F) ||
         (c >= 0xFF1A && c <= 0xFF20) || (c >= 0xFF3B && c <= 0xFF40) || (c >= 0xFF5B && c <= 0xFF65);
}

}  // namespace


bool IsTimedCompanion(std::string_view holder, std::string_view line) {
  return SameLeadingTimes(holder, line) && ReadWordTags(line).inline_tags.empty();
}

std::string WordsOf(std::string_view line) { return TagPositionsOf(line).words; }

std::string_view LeadingTagsOf(std::string_view line) {
  std::size_t end = 0;
  while (const std::size_t length = LeadingTimeTagLength(line.substr(end))) end += length;
  return line.substr(0, end);
}

bool IsRomanizationOf(std::string_view companion_words, std::string_view original_words) {
  if (!HasCjkScript(original_words)) return false;
  bool has_latin = false;
  bool only_allowed = true;
  ForEachCodePoint(companion_words, [&](char32_t c, std::size_t offset) {
    if (IsLatinLetter(c)) {
      has_latin = true;
    } else if (!IsRomanizationFiller(c)) {
      const std::size_t length = DecodeAt(companion_words, offset).length;
      only_allowed = only_allowed &&
                     original_words.find(companion_words.substr(offset, length)) != std::string_view::npos;
    }
  });
  return has_latin && only_allowed;
}

std::vector<LineRole> LineRoles(const SheetLines& lines, const CompanionMarks& marks) {
  std::vector<LineRole> roles(lines.size(), LineRole::kAlone);
  std::size_t original = 0;
  std::size_t holder = 0;
  std::string original_words;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const LineRole mark = MarkOf(marks, i);
    if (i == 0 || !JoinsGroup(lines[holder], lines[i], mark)) {
      original = holder = i;
      continue;
    }
    if (IsTimed(lines[i])) holder = i;
    // Only lines that turn out to have companions need their words.
    if (roles[original] == LineRole::kAlone) {
      roles[original] = LineRole::kOriginal;
      original_words = WordsOf(lines[original]);
    }
    if (IsCompanion(mark)) {
      roles[i] = mark;
    } else {
      roles[i] = IsRomanizationOf(WordsOf(lines[i]), original_words) ? LineRole::kRomanization
                                                                     : LineRole::kTranslation;
    }
  }
  return roles;
}

std::vector<LineGroup> GroupsOf(const std::vector<LineRole>& roles) {
  std::vector<LineGroup> groups;
  for (std::size_t i = 0; i < roles.size(); ++i) {
    if (IsCompanion(roles[i]) && !groups.empty()) {
      groups.back().end = i + 1;
    } else {
      groups.push_back({i, i + 1});
    }
  }
  return groups;
}

LineGroup GroupAt(const MarkedLineReader& read, std::size_t line_count, std::size_t line) {
  LineGroup group{line, line + 1};
  // Upwards: a marked untimed line is a companion; a timed one joins its
  // holder's group when the times match, and the lines between are companions.
  while (group.first > 0) {
    const MarkedLine here = read(group.first);
    if (!IsTimed(here.text)) {
      if (!IsCompanion(here.mark)) break;
      --group.first;
      continue;
    }
    const std::size_t holder = TagHolder(read, group.first - 1);
    if (!IsTimedCompanion(read(holder).text, here.text)) break;
    group.first = holder;
  }
  std::string holder = read(TagHolder(read, line)).text;
  for (; group.end < line_count; ++group.end) {
    MarkedLine below = read(group.end);
    if (!JoinsGroup(holder, below.text, below.mark)) break;
    if (IsTimed(below.text)) holder = std::move(below.text);
  }
  return group;
}

LineGroup GroupAt(const SheetLines& lines, const CompanionMarks& marks, std::size_t line) {
  return GroupAt([&](std::size_t i) { return MarkedLine{lines[i], MarkOf(marks, i)}; }, lines.size(),
                 line);
}

}  // namespace lyrics
