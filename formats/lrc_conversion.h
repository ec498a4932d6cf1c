#pragma once

#include "formats/line_ends.h"
#include "formats/timed_lyrics.h"
#include "lyrics/inline_tags.h"
#include "lyrics/lrc_file.h"
#include "lyrics/lyric_lines.h"

namespace formats {

// The sheet and header an LRC file holds, as lrc_file.h reads and writes them.
struct LrcSheet {
  lyrics::LrcHeader header;
  lyrics::SheetLines lines;

  bool operator==(const LrcSheet&) const = default;
};

// The timed lyrics of a sheet (roles as lrc_lines.h gives them), in time
// order. A line stamped several times is a line at each time, its inline
// times moved with it. Word-timed lines end at their end tag; a line followed
// in time by a timed line without text ends there; other lines have no end.
TimedLyrics FromLrc(const LrcSheet& sheet);

// The sheet for timed lyrics, in time order: each line with its line tag, its
// words after inline tags in the given syntax and an end tag; its translation
// and romanization on lines of their own with the same tag; a line timed as a
// whole gets a timed line without text at its end where that end is not the
// one the rules give back (and comes before the next line); as such a line
// ends all the lines that start together, they get one, the earliest. A line
// timed as a whole at the time of the lyric line above it gets a blank line
// before it, lest it read as that line's translation. Credits become
// lines of their own. Times are written in hundredths; text breaks become
// spaces, and text that would read as a time tag gets a full-width bracket. FromLrc(ToLrc(x)) gives x back wherever LRC holds x's data.
LrcSheet ToLrc(const TimedLyrics& lyrics, const LineEndRules& rules,
               lyrics::InlineSyntax syntax = lyrics::InlineSyntax::kA2);

}  // namespace formats
