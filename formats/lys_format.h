#pragma once

#include <string>
#include <string_view>

#include "formats/timed_lyrics.h"

namespace formats {

// Lyricify Syllable: ID tags, then a line per lyric line, "[p]" and its words
// "word(start,duration)", times in absolute ms. The property digit p tells
// backing vocals (6, 7, 8) and the side of a duet: left (1, 4, 7), right
// (2, 5, 8) or unset (0, 3, 6). Read, the left singer is "v1" and the right
// one "v2", as in TTML; written, "v1" (or else the first singer) is left and
// every other singer right. A line's times are its words'. Translations are
// not part of it.

// Throws lyrics::Error kBadLyricLine for a line that is neither an ID tag nor a line
// of timed words, kNoTimedLines for a text without such lines.
TimedLyrics ReadLys(std::string_view text);

// Every line ended (line_ends.h). A line timed as a whole is one word.
std::string WriteLys(const TimedLyrics& lyrics);

}  // namespace formats
