/*
 * Converts between Lyricify Syllable text and the timed model. Reading turns each line's property
 * digit into a background flag and a singer; writing first scans all the lines to settle who
 * stands left, then builds each digit from the same two facts.
 */
#include "formats/lys_format.h"

#include <algorithm>

#include "formats/format_error.h"
#include "formats/syllable_text.h"
#include "formats/text_tools.h"
#include "lyrics/lyric_lines.h"

namespace formats {
namespace {

constexpr SyllableStyle kLysSyllables{SyllableOrder::kTimeAfter, false};

enum Side { kUnset = 0, kLeft = 1, kRight = 2 };

// "[4]" at the line's start: the property, and the tag's length.
std::optional<int> ReadProperty(std::string_view line) {
  if (line.size() < 3 || line[0] != '[' || line[1] < '0' || line[1] > '8' || line[2] != ']') return std::nullopt;
  return line[1] - '0';
}

std::string AgentOf(int property) {
  // The sides repeat every three digits: 4 and 7 both leave 1, left, while 6 leaves 0, unset.
  const int side = property % 3;
  return side == kLeft ? "v1" : side == kRight ? "v2" : "";
}

// The side of each singer: "v1" left, "v2" right; otherwise the first singer
// left and the rest right.
class Sides {
 public:
  explicit Sides(const std::vector<TimedLine>& lines) {
    for (const TimedLine& line : lines) {
      // "v1" and "v2" have fixed sides, so neither is taken as the first singer; "v2" stays right
      // even when it sings first.
      if (line.agent.empty() || line.agent == "v1" || line.agent == "v2") continue;
      if (first_.empty()) first_ = line.agent;
    }
    const bool v1_sings = std::any_of(lines.begin(), lines.end(), [](const TimedLine& line) { return line.agent == "v1"; });
    // Once "v1" sings, it alone is left, and a singer with another name moves to the right.
    if (v1_sings) first_ = "v1";
  }

  int Of(const std::string& agent) const {
    if (agent.empty()) return kUnset;
    return agent == first_ || agent == "v1" ? kLeft : kRight;
  }

 private:
  std::string first_;
};

}  // namespace

TimedLyrics ReadLys(std::string_view text) {
  const lyrics::SheetLines lines = lyrics::SplitLines(text);
  TimedLyrics lyrics;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = Trimmed(lines[i]);
    const std::optional<int> property = ReadProperty(line);
    // A line with a property is not offered to ReadIdTag, so it must hold timed words or the read
    // fails.
    if (line.empty() || (!property && ReadIdTag(line, lyrics))) continue;
    TimedLine timed;
    ReadSyllables(line.substr(property ? 3 : 0), kLysSyllables, timed);
    if (timed.words.empty()) ThrowFormatError(lyrics::Code::kBadLyricLine, i + 1);
    timed.start_ms = timed.words.front().start_ms;
    timed.end_ms = timed.words.back().end_ms;
    timed.background = property.value_or(0) >= 6;
    timed.agent = AgentOf(property.value_or(0));
    lyrics.lines.push_back(std::move(timed));
  }
  if (lyrics.lines.empty()) ThrowFormatError(lyrics::Code::kNoTimedLines);
  return lyrics;
}

std::string WriteLys(const TimedLyrics& lyrics) {
  const Sides sides(lyrics.lines);
  const bool duet = std::any_of(lyrics.lines.begin(), lyrics.lines.end(),
                                [](const TimedLine& line) { return !line.agent.empty(); });
  std::string lys = IdTagLines(lyrics);
  for (const TimedLine& line : lyrics.lines) {
    // A right-hand singer gives 3 + 2 = 5, or 6 + 2 = 8 in the background. A line without a singer
    // gets 3 when some other line names one, and 0 when none does.
    const int property = line.background ? 6 + sides.Of(line.agent) : duet ? 3 + sides.Of(line.agent) : 0;
    lys += "[" + std::to_string(property) + "]" + SyllablesText(line, kLysSyllables) + "\n";
  }
  return lys;
}

}  // namespace formats
