#pragma once

#include <string>
#include <string_view>

#include "formats/timed_lyrics.h"

namespace formats {

// SubRip: numbered cues, "hh:mm:ss,mmm --> hh:mm:ss,mmm", then the text lines,
// a blank line after each cue. A cue's second text line is its line's
// translation, a third its romanization; a cue of more lines is one line,
// joined by spaces. Reading drops formatting tags ("<i>", "{\an8}") and takes
// "." for "," and a missing cue number. Word times are not kept.

// Throws lyrics::Error kBadLyricTime for a cue time that does not read, kNoTimedLines
// for a text without cues.
TimedLyrics ReadSrt(std::string_view text);

// Every line and word ended (line_ends.h). Backing vocals are cues of their own.
std::string WriteSrt(const TimedLyrics& lyrics);

}  // namespace formats
