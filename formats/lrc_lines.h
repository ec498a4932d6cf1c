#pragma once

#include <vector>

#include "lyrics/karaoke.h"
#include "lyrics/lyric_lines.h"

namespace formats {

// What each line of an LRC sheet is to the other formats. The lines right
// below a lyric line, at its times and without inline tags, are its
// companions as lyrics/line_pairs.h reads them: a translation, or a
// romanization where Latin letters stand under Chinese, Japanese or Korean.
// One of each goes with the line; a further one is a line of its own. A timed
// line without text ends the line before it. Lines without a time tag (ID
// tags, blank lines, untimed text) play no part.
struct LrcLine {
  enum class Role { kUntimed, kLyric, kTranslation, kRomanization, kEndStamp };
  Role role = Role::kUntimed;
  lyrics::KaraokeLine karaoke;  // the line's times and words
};

// One entry per sheet line, in sheet order.
std::vector<LrcLine> ReadLrcLines(const lyrics::SheetLines& lines);

}  // namespace formats
