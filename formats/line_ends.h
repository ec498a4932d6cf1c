#pragma once

#include <cstdint>
#include <optional>

#include "formats/timed_lyrics.h"

namespace formats {

// Where lines end when the lyrics do not say (LRC never does): at the next
// line's start, no later than cap_ms after their own; the last line at the
// song's end when a song is loaded (capped alike). Backing vocals do not end
// the line they are sung under: the next line is the next one that is not
// background and starts later.
struct LineEndRules {
  static constexpr std::int64_t kDefaultCapMs = 10'000;
  std::int64_t cap_ms = kDefaultCapMs;
  std::optional<std::int64_t> song_end_ms;
};

// The end the rules give line `index` of lines (in time order), whatever end
// it has; never before the line's start or its last word's start.
std::int64_t ImpliedEnd(const std::vector<TimedLine>& lines, std::size_t index,
                        const LineEndRules& rules);

// The lyrics with every line and word ended: a line without an end gets its
// implied end; a word without one ends where the next word starts, the last
// at its line's end. Lines are put in time order first.
TimedLyrics WithLineEnds(TimedLyrics lyrics, const LineEndRules& rules);

}  // namespace formats
