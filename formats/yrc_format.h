#pragma once

#include <string>
#include <string_view>

#include "formats/timed_lyrics.h"

namespace formats {

// NetEase Cloud Music's word-timed lyrics: "[start,duration]" then
// "(start,duration,0)word" for each word, every time in absolute ms; credit
// lines are JSON ({"t":0,"c":[{"tx":"作词: "},{"tx":"…"}]}). Translations are
// not part of it.

// Throws lyrics::Error kBadLyricLine for a line that is none of these (ID tags such
// as "[ti:…]" are read too), kNoTimedLines for a text without timed lines.
TimedLyrics ReadYrc(std::string_view text);

// Credits first, then the lines; every line ended (line_ends.h). A line timed
// as a whole is one word.
std::string WriteYrc(const TimedLyrics& lyrics);

}  // namespace formats
