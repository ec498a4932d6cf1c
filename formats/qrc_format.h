#pragma once

#include <string>
#include <string_view>

#include "formats/timed_lyrics.h"

namespace formats {

// QQ Music's word-timed lyrics in their plain XML form:
// <QrcInfos>…<Lyric_1 LyricType="1" LyricContent="…"/>, the content holding
// ID tags and lines "[start,duration]word(start,duration)word(start,duration)",
// every time in absolute ms. Encrypted QRC is not read (format_registry.h
// tells it apart). Translations are not part of it.

// Reads the first LyricContent, whose line breaks are literal and whose
// quotes the tools do not always escape; content without the XML around it
// reads too. Throws lyrics::Error kNotQrc for XML without LyricContent,
// kBadLyricLine for a content line that is neither an ID tag nor a timed line,
// kNoTimedLines for content without timed lines.
TimedLyrics ReadQrc(std::string_view text);

// Every line ended (line_ends.h). A line timed as a whole is one word.
std::string WriteQrc(const TimedLyrics& lyrics);

}  // namespace formats
