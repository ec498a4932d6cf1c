#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "lyrics/lyric_lines.h"

namespace lyrics {

// Bilingual LRC keeps a line's translation, and its romanization (pinyin,
// romaji), as lines of their own right below it, at the same time tag, as
// NetEase and QQ Music give them:
//   [00:12.30]君が好き
//   [00:12.30]我喜欢你
//   [00:12.30]kimi ga suki
// A timed line and the lines directly below it with the same leading time tags
// (compared by time, so [00:12.3] matches [00:12.30]) and no inline tags form a group: the
// original and its companions, timed and moved together. While a sheet is
// being timed its companions have no tag yet; they are marked instead (an
// untimed marked line belongs to the line above). A block of translations
// after the lyrics shares no tag with the line above it, and stays lines of
// its own; two singers' lines at one time form a group too, which keeps them
// stamped together.
//
// Reading groups changes no line: a sheet saves back byte for byte.

enum class LineRole : std::uint8_t {
  kAlone,         // a line without companions
  kOriginal,      // the first line of a group
  kTranslation,   // a companion that is not a romanization
  kRomanization,  // a companion written in Latin letters under Chinese, Japanese or Korean
};

inline bool IsCompanion(LineRole role) {
  return role == LineRole::kTranslation || role == LineRole::kRomanization;
}

// What each line is marked as: a companion role marks it, any other role
// leaves it to its text. Shorter than the sheet (or empty) where the lines
// after are unmarked.
using CompanionMarks = std::vector<LineRole>;

// The lines [first, end) of one group, or a line alone (end == first + 1).
struct LineGroup {
  std::size_t first = 0;
  std::size_t end = 0;

  friend bool operator==(const LineGroup&, const LineGroup&) = default;
};

// Every line's role, O(total length).
std::vector<LineRole> LineRoles(const SheetLines& lines, const CompanionMarks& marks = {});

// The groups and lone lines, in order, covering every line.
std::vector<LineGroup> GroupsOf(const std::vector<LineRole>& roles);

// A sheet with its marks, as the commands that add or take out companions
// give it back: every line marked with its role, so that a companion stays one
// when its tags go.
struct MarkedSheet {
  SheetLines lines;
  CompanionMarks marks;
};

// A line as GroupAt reads it.
struct MarkedLine {
  std::string text;
  LineRole mark = LineRole::kAlone;
};
using MarkedLineReader = std::function<MarkedLine(std::size_t)>;

// The group holding line (< line_count), reading only the lines it spans and
// one on either side.
LineGroup GroupAt(const MarkedLineReader& read, std::size_t line_count, std::size_t line);
LineGroup GroupAt(const SheetLines& lines, const CompanionMarks& marks, std::size_t line);

// Whether a companion of this original is its romanization: it holds a Latin
// letter, and otherwise only digits (tone numbers), spaces, punctuation and
// characters of the original (kanji left for the user to spell out), while the
// original is written in Han, kana or Hangul. Both are words, without tags.
bool IsRomanizationOf(std::string_view companion_words, std::string_view original_words);

// Whether a timed line belongs to the group of the timed line above it
// (holder): both start with time tags, the same times in the same order, and
// the line has no inline tags (a word-timed line is a sung line of its own,
// as the other formats read it).
bool IsTimedCompanion(std::string_view holder, std::string_view line);

// The line less every time tag, leading or inline.
std::string WordsOf(std::string_view line);

// The leading time tags of the line, as written ("" when it has none).
std::string_view LeadingTagsOf(std::string_view line);

}  // namespace lyrics
