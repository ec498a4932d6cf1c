#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "lyrics/line_pairs.h"

namespace lyrics {

// Adding romanization lines: every line with Han, kana or Hangul gets its
// romanization as the last line of its group, with the time tags of the line
// above it (none while it has none: then it is marked). A line that has one keeps it, as the
// user may have corrected it, unless replace is asked: then its first
// romanization is written anew in place.

// The romanization of an original's words (without tags), one syllable per
// ruby base (ruby_bases.h).
using Romanize = std::function<std::string(std::string_view words)>;

struct AddedRomanization {
  MarkedSheet sheet;
  std::size_t added = 0;
  std::size_t replaced = 0;
  std::size_t kept = 0;  // lines whose romanization stayed as it was
};

AddedRomanization WithRomanization(const SheetLines& lines, const CompanionMarks& marks,
                                   const Romanize& romanize, bool replace);

}  // namespace lyrics
