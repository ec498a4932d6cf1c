#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "formats/timed_lyrics.h"

namespace formats {

// The word timing of YRC, QRC and Lyricify Syllable: absolute song times in
// ms, a start and a duration in parentheses beside each word.
enum class SyllableOrder {
  kTimeBefore,  // YRC: "(12340,500,0)Hello (12840,600,0)world", the time before its word
  kTimeAfter,   // QRC, LYS: "Hello (12340,500)world(12840,600)", the time after its word
};

struct SyllableStyle {
  SyllableOrder order;
  bool flag_field;  // YRC's third number, always 0 where it is written
};

// "[12340,2500]": a line's start and duration, and the tag's length.
struct LineTimes {
  std::int64_t start_ms;
  std::int64_t duration_ms;
  std::size_t length;
};
std::optional<LineTimes> ReadLineTimes(std::string_view line);

// The words of a line body into line: untimed text before the first word (YRC)
// or after the last (QRC, LYS) is sung with that word; a body without any
// time is the line's text. Parentheses that are no time are text ("(oh)").
void ReadSyllables(std::string_view body, SyllableStyle style, TimedLine& line);

// The line's words as syllables; a line timed as a whole is one syllable.
// Times are as read, durations never below 0; text that would read as a time
// gets a full-width parenthesis.
std::string SyllablesText(const TimedLine& line, SyllableStyle style);

// A YRC or QRC line: "[start,duration]" then the syllables. nullopt when it
// does not start with its times.
std::optional<TimedLine> ReadTimedSyllableLine(std::string_view line, SyllableStyle style);
std::string TimedSyllableLine(const TimedLine& line, SyllableStyle style);

// "[ti:…]", "[ar:…]", "[al:…]", "[by:…]" into the header fields; true for
// those and any other ID tag line ("[offset:0]"), which is skipped.
bool ReadIdTag(std::string_view line, TimedLyrics& lyrics);

// The header fields as ID tag lines, those with a value, each ending in "\n".
std::string IdTagLines(const TimedLyrics& lyrics);

}  // namespace formats
