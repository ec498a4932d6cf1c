#pragma once

// What every lyric format reader must do with arbitrary text: read it or throw
// lyrics::Error, never anything else; and what it reads, written and read again,
// must write the very same text (the writer's form is a fixed point), and
// its LRC form must read back to itself.
#include <string>
#include <string_view>

#include "formats/format_error.h"
#include "formats/line_ends.h"
#include "formats/lrc_conversion.h"
#include "formats/time_check.h"
#include "fuzz/fuzz_check.h"

namespace formats {

template <typename Read, typename Write>
void CheckReader(std::string_view text, Read read, Write write) {
  TimedLyrics lyrics;
  try {
    lyrics = read(text);
  } catch (const lyrics::Error&) {
    return;
  }
  for (const TimedLine& line : lyrics.lines) {
    for (const TimedWord& word : line.words) lyrics::Check(!word.text.empty(), "words have text");
  }
  const LineEndRules rules;
  const std::string written = write(WithLineEnds(lyrics, rules));
  TimedLyrics again;
  try {
    again = read(written);
  } catch (const lyrics::Error&) {
    // Lyrics without a single line write a file without one.
    lyrics::Check(lyrics.lines.empty(), "what is written reads back");
    return;
  }
  lyrics::Check(write(WithLineEnds(again, rules)) == written, "writing what was read back changes nothing");

  // LRC reads a line right below another at its time as its translation, so
  // the first conversion may merge lines; what it gives must then stay.
  const LrcSheet sheet = ToLrc(FromLrc(ToLrc(again, rules)), rules);
  lyrics::Check(ToLrc(FromLrc(sheet), rules) == sheet, "the LRC form reads back");
  CheckTimes(sheet.lines, 60'000);
}

}  // namespace formats
