#pragma once

#include <string>
#include <string_view>

#include "formats/timed_lyrics.h"

namespace formats {

// Advanced SubStation Alpha (v4+), as libass and Aegisub read it: a
// [Script Info], a [V4+ Styles] and an [Events] section, one Dialogue per
// line, "H:MM:SS.CC" times. Word times are karaoke tags, "{\kf50}" before each
// word (durations in hundredths; an empty syllable is a pause). A line's
// translation and romanization are Dialogues of their own in the styles
// "Translation" and "Romanization", with the line's times; backing vocals are
// in the style "Background"; the singer is the Dialogue's Name.

// Reading takes the columns the Format line names, strips override tags,
// reads \k, \K, \kf and \ko into word times, turns \N, \n and \h into spaces,
// and skips Comment lines. Throws lyrics::Error kBadLyricTime for a Dialogue time
// that does not read, kNoTimedLines for a text without Dialogues.
TimedLyrics ReadAss(std::string_view text);

// Every line and word ended (line_ends.h). The \k durations of a line sum to
// its length: times are rounded to hundredths before they are subtracted.
std::string WriteAss(const TimedLyrics& lyrics);

// The style names this program writes and reads.
inline constexpr std::string_view kAssMainStyle = "Default";
inline constexpr std::string_view kAssTranslationStyle = "Translation";
inline constexpr std::string_view kAssRomanizationStyle = "Romanization";
inline constexpr std::string_view kAssBackgroundStyle = "Background";

}  // namespace formats
