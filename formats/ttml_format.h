#pragma once

#include <string>
#include <string_view>

#include "formats/timed_lyrics.h"

namespace formats {

// TTML as Apple Music and the AMLL players use it: <tt> with itunes:timing
// "Word" or "Line", a <p begin end> per line with ttm:agent for its singer, a
// <span begin end> per word, spans with ttm:role "x-translation", "x-roman"
// and "x-bg" (backing vocals, their own words inside) at the end of a line.
// Space between words is text between the spans.

// Reading takes clock times with or without hours ("01:02.345", "62.345",
// "00:01:02.345") and metric ones ("62.3s"); agents named in the head
// (<ttm:agent xml:id><ttm:name>) by their names, others by their ids; the
// head's Apple-style translations (<translation><text for="L1">) over inline
// ones; the title, artist and album from <ttm:title> and AMLL's <amll:meta>.
// White space with a line break between spans is layout, not a space. Under
// itunes:timing="Line" span times are ignored. Throws lyrics::Error
// kMalformedXml, kNotTtml, kBadLyricTime (a time that does not read, or a line
// without any), kNoTimedLines.
TimedLyrics ReadTtml(std::string_view text);

// One line of XML, UTF-8 without BOM, times as "mm:ss.fff". Every line and
// word ended (line_ends.h). Word-timed lyrics are written with
// itunes:timing="Word" (lines timed as a whole among them hold their text
// directly), others with "Line". Singers become agents v1, v2…, named unless
// they are such ids already; without singers no agent is written.
std::string WriteTtml(const TimedLyrics& lyrics);

}  // namespace formats
