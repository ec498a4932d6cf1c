/*
 * Reads bracketed clock times at the front of lyric lines and writes them back. ReadTagShape does
 * the whole parse through small helpers that share one cursor, pos. ReadLeadingTimeTag puts the
 * range limit on top, and the functions that measure, re-stamp or strip a line go through it, so
 * they agree on what a tag is. HasTimeBeyondRange calls ReadTagShape directly, because it looks
 * for the very tags that the limit turns away.
 */
#include "lyrics/time_tag.h"

#include <algorithm>

#include "lyrics/clock_text.h"

namespace lyrics {
namespace {

// Minute counts stop growing here, past any time a tag may hold, so that no
// count of digits overflows.
constexpr std::int64_t kMinutesBeyondRange = kMaxClockMs / 60'000 + 1;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the digits at pos (at most max_count) and advances pos past them.
std::string_view TakeDigits(std::string_view line, std::size_t& pos, std::size_t max_count) {
  const std::size_t start = pos;
  while (pos < line.size() && pos - start < max_count && IsDigit(line[pos])) ++pos;
  return line.substr(start, pos - start);
}

std::int64_t DigitsValue(std::string_view digits) {
  std::int64_t value = 0;
  // The cap is applied after each digit, so the product stays small however long the run of digits
  // is.
  for (char c : digits) value = std::min(value * 10 + (c - '0'), kMinutesBeyondRange);
  return value;
}

// On a mismatch pos stays where it was, so a caller can treat the character as optional.
bool TakeChar(std::string_view line, std::size_t& pos, char c) {
  if (pos >= line.size() || line[pos] != c) return false;
  ++pos;
  return true;
}

// "." and 1 to 3 digits, as ms: ".3" is 300, ".34" is 340, ".345" is 345.
std::int64_t TakeFractionMs(std::string_view line, std::size_t& pos) {
  const std::size_t dot = pos;
  if (!TakeChar(line, pos, '.')) return 0;
  const std::string_view digits = TakeDigits(line, pos, 3);
  if (digits.empty()) pos = dot;  // a bare "." makes the tag fail at "]"
  std::int64_t ms = DigitsValue(digits);
  // Scales by the number of digits, not by the value, so leading zeros count: ".05" has value 5
  // and two digits, is multiplied once and gives 50.
  for (std::size_t n = digits.size(); n < 3; ++n) ms *= 10;
  return ms;
}

// A tag of any time, kMaxClockMs or beyond.
std::optional<TimeTagRead> ReadTagShape(std::string_view line, TagBrackets brackets) {
  std::size_t pos = 0;
  if (!TakeChar(line, pos, brackets.open)) return std::nullopt;
  const std::string_view minutes = TakeDigits(line, pos, line.size());
  if (minutes.empty() || !TakeChar(line, pos, ':')) return std::nullopt;
  // A third digit is left unread and then fails the closing bracket, so "[00:123]" is no tag.
  const std::string_view seconds = TakeDigits(line, pos, 2);
  if (seconds.empty()) return std::nullopt;
  const std::int64_t fraction_ms = TakeFractionMs(line, pos);
  if (!TakeChar(line, pos, brackets.close)) return std::nullopt;
  // Seconds of 60 and more count on, as players read them: [00:64.00] is 64 s.
  const std::int64_t whole_seconds = DigitsValue(minutes) * 60 + DigitsValue(seconds);
  // pos is now just past the closing bracket, which makes it the tag's length: "[01:02.3]" gives 9
  // and 62 * 1000 + 300 = 62300.
  return TimeTagRead{pos, whole_seconds * 1000 + fraction_ms};
}

}  // namespace

std::optional<TimeTagRead> ReadLeadingTimeTag(std::string_view line, TagBrackets brackets) {
  std::optional<TimeTagRead> tag = ReadTagShape(line, brackets);
  if (tag && tag->ms > kMaxClockMs) return std::nullopt;
  return tag;
}

bool HasTimeBeyondRange(std::string_view line) {
  // Resumes one byte after each opening bracket, not after a parsed tag, so a tag right behind a
  // stray "[" is still found.
  for (std::size_t pos = line.find_first_of("[<"); pos != std::string_view::npos;
       pos = line.find_first_of("[<", pos + 1)) {
    const TagBrackets brackets = line[pos] == '<' ? kAngleBrackets : TagBrackets{};
    const std::optional<TimeTagRead> tag = ReadTagShape(line.substr(pos), brackets);
    if (tag && tag->ms > kMaxClockMs) return true;
  }
  return false;
}

std::size_t LeadingTimeTagLength(std::string_view line) {
  const std::optional<TimeTagRead> tag = ReadLeadingTimeTag(line);
  return tag ? tag->length : 0;
}

std::optional<std::int64_t> LeadingTimeTagMs(std::string_view line) {
  const std::optional<TimeTagRead> tag = ReadLeadingTimeTag(line);
  if (!tag) return std::nullopt;
  return tag->ms;
}

std::string TimeTagText(std::int64_t ms, TagBrackets brackets) {
  // Rounding comes before formatting so that a carry reaches the seconds: 1'995 becomes 200
  // hundredths, hence 2'000 ms.
  const std::int64_t hundredths = (std::max<std::int64_t>(ms, 0) + 5) / 10;
  return brackets.open + ClockText(hundredths * 10) + brackets.close;
}

std::string StampedLine(std::string_view line, std::string_view clock_text) {
  std::string stamped;
  stamped.reserve(clock_text.size() + line.size() + 2);
  stamped.append("[").append(clock_text).append("]").append(line);
  return stamped;
}

std::string RestampedLine(std::string_view line, std::string_view clock_text) {
  return StampedLine(line.substr(LeadingTimeTagLength(line)), clock_text);
}

std::string WithoutFirstTimeTag(std::string_view line) {
  return std::string(line.substr(LeadingTimeTagLength(line)));
}

// Ends at the first length of 0; a space between two tags therefore keeps the second one.
std::string WithoutLeadingTimeTags(std::string_view line) {
  while (const std::size_t length = LeadingTimeTagLength(line)) line.remove_prefix(length);
  return std::string(line);
}

}  // namespace lyrics
