#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <variant>

#include "lyrics/line_pairs.h"

namespace lyrics {

// Pasting a translation: the pasted lines pair with the sheet's lyric lines in
// order, each becoming the translation right below its line, with the line's
// time tags (none while the line has none: then it is marked). Lyric lines are
// the lines with words that are not ID tags and not companions; blank lines on
// either side are skipped, and time tags in front of pasted lines give way to
// the sheet's. A line's earlier translations give way to the new one; its
// romanization stays, below it.

enum class PasteProblem {
  kNothingPasted,   // no pasted line has words
  kNoLyricLines,    // the sheet has none to pair with
  kCountsDiffer,
};

// Why a paste leaves the sheet as it is. Where the counts differ and both
// are in stanzas (lines between blank ones), the two part at the first stanza
// whose sizes differ, at the first line one of them lacks; otherwise, and
// with stanzas alike as far as both go, at the end of the shorter.
struct PasteMismatch {
  PasteProblem problem = PasteProblem::kCountsDiffer;
  std::size_t lyric_lines = 0;
  std::size_t pasted_lines = 0;  // those with words
  // Where they part, 0-based: the sheet line and the pasted line that would
  // have paired there; nullopt for the one that has run out.
  std::optional<std::size_t> sheet_line;
  std::optional<std::size_t> pasted_line;

  friend bool operator==(const PasteMismatch&, const PasteMismatch&) = default;
};

std::variant<MarkedSheet, PasteMismatch> WithPastedTranslation(const SheetLines& lines,
                                                               const CompanionMarks& marks,
                                                               std::string_view pasted);

// Takes every translation out, romanizations stay. removed counts the lines.
struct RemovedTranslations {
  MarkedSheet sheet;
  std::size_t removed = 0;
};
RemovedTranslations WithoutTranslations(const SheetLines& lines, const CompanionMarks& marks);

}  // namespace lyrics
