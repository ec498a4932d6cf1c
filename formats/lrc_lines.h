#pragma once

#include <vector>

#include "lyrics/karaoke.h"
#include "lyrics/lyric_lines.h"

namespace formats {

// What each line of an LRC sheet is to the other formats. A translation is the
// line right after a lyric line, stamped with the same times, with text and
// no inline tags ("[00:12.30]I didn't" under "[00:12.30]<00:12.30>我<…"); a
// second such line is the romanization. A timed line without text ends the
// line before it. Lines without a time tag (ID tags, blank lines, untimed
// text) play no part.
struct LrcLine {
  enum class Role { kUntimed, kLyric, kTranslation, kRomanization, kEndStamp };
  Role role = Role::kUntimed;
  lyrics::KaraokeLine karaoke;  // the line's times and words
};

// One entry per sheet line, in sheet order.
std::vector<LrcLine> ReadLrcLines(const lyrics::SheetLines& lines);

}  // namespace formats
