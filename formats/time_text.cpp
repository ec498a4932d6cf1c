/*
 * Converts between milliseconds and the time notations of subtitle formats. The readers trim the
 * text and must then use up all of it, giving nullopt for anything left over, while the writers
 * raise negative times to 0. TTML reading tries a number with a unit first and falls back to the
 * clock form.
 */
#include "formats/time_text.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "formats/text_tools.h"

namespace formats {
namespace {

constexpr std::int64_t kMaxMs = std::int64_t{1} << 50;  // far past any song, far from overflow

// The fraction after its separator as ms; pos moved past its digits.
std::optional<std::int64_t> TakeFractionMs(std::string_view text, std::size_t& pos) {
  const std::size_t start = pos;
  std::int64_t ms = 0;
  // The scale goes 100, 10, 1, 0, so ".5" is 500 and ".1239" is 123: digits past the third are
  // consumed but add nothing.
  std::int64_t scale = 100;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
    ms += (text[pos] - '0') * scale;
    scale /= 10;
    ++pos;
  }
  if (pos == start) return std::nullopt;
  return ms;
}

// Two is the least, not the limit: 100 hours keep all three digits.
std::string TwoDigits(std::int64_t value) {
  std::array<char, 24> text{};
  std::snprintf(text.data(), text.size(), "%02lld", static_cast<long long>(value));
  return text.data();
}

std::string ThreeDigits(std::int64_t value) {
  std::array<char, 24> text{};
  std::snprintf(text.data(), text.size(), "%03lld", static_cast<long long>(value));
  return text.data();
}

}  // namespace

std::optional<std::int64_t> ReadClockTime(std::string_view text) {
  text = Trimmed(text);
  std::array<std::int64_t, 3> fields{};
  std::size_t count = 0;
  std::size_t pos = 0;
  while (true) {
    const std::optional<std::int64_t> field = TakeNumber(text, pos);
    if (!field || count == fields.size()) return std::nullopt;
    // Only the first field may reach 60 or more, so "90:00" reads as 90 minutes.
    if (count > 0 && *field >= 60) return std::nullopt;
    fields[count++] = *field;
    if (!TakeChar(text, pos, ':')) break;
  }
  std::int64_t fraction_ms = 0;
  if (TakeChar(text, pos, '.') || TakeChar(text, pos, ',')) {
    const std::optional<std::int64_t> fraction = TakeFractionMs(text, pos);
    if (!fraction) return std::nullopt;
    fraction_ms = *fraction;
  }
  if (pos != text.size()) return std::nullopt;
  std::int64_t seconds = 0;
  // Each field shifts the earlier ones up by 60, so one to three fields work alike: "01:02:03,5"
  // goes 1, 62, 3723 and gives 3723500 ms.
  for (std::size_t i = 0; i < count; ++i) seconds = seconds * 60 + fields[i];
  // Checked before the multiplication by 1000, which could overflow for a first field of 15
  // digits.
  if (seconds > kMaxMs / 1000) return std::nullopt;
  return seconds * 1000 + fraction_ms;
}

std::optional<std::int64_t> ReadTtmlTime(std::string_view text) {
  text = Trimmed(text);
  // "ms" must come before "s", since "500ms" ends with both.
  constexpr std::array<std::pair<std::string_view, std::int64_t>, 4> kMetrics = {
      {{"ms", 1}, {"h", 3'600'000}, {"m", 60'000}, {"s", 1000}}};
  for (const auto& [suffix, unit_ms] : kMetrics) {
    if (!text.ends_with(suffix) || text.find(':') != std::string_view::npos) continue;
    const std::string_view number = text.substr(0, text.size() - suffix.size());
    std::size_t pos = 0;
    const std::optional<std::int64_t> whole = TakeNumber(number, pos);
    // Dividing the limit by the unit tests the size without computing a product that might
    // overflow.
    if (!whole || *whole > kMaxMs / unit_ms) return std::nullopt;
    std::int64_t fraction = 0;  // in thousandths of the unit
    if (TakeChar(number, pos, '.')) {
      const std::optional<std::int64_t> digits = TakeFractionMs(number, pos);
      if (!digits) return std::nullopt;
      fraction = *digits;
    }
    if (pos != number.size()) return std::nullopt;
    // "1.5h" is 3600000 plus 500 * 3600000 / 1000, so 5400000. A fraction of a millisecond is cut
    // off.
    return *whole * unit_ms + fraction * unit_ms / 1000;
  }
  // Reached with a colon in the text or no unit after it; a bare "12.5" reads as seconds, 12500
  // ms.
  return ReadClockTime(text);
}

// Rounds half up: 1994 gives 199 and 1995 gives 200.
std::int64_t Centiseconds(std::int64_t ms) { return (std::max<std::int64_t>(ms, 0) + 5) / 10; }

std::string SrtTimeText(std::int64_t ms) {
  ms = std::max<std::int64_t>(ms, 0);
  return TwoDigits(ms / 3'600'000) + ":" + TwoDigits(ms / 60'000 % 60) + ":" +
         TwoDigits(ms / 1000 % 60) + "," + ThreeDigits(ms % 1000);
}

std::string AssTimeText(std::int64_t ms) {
  // Rounding comes before the split so that it carries into seconds and minutes: 59999 ms is 6000
  // centiseconds, written "0:01:00.00".
  const std::int64_t cs = Centiseconds(ms);
  return std::to_string(cs / 360'000) + ":" + TwoDigits(cs / 6000 % 60) + ":" +
         TwoDigits(cs / 100 % 60) + "." + TwoDigits(cs % 100);
}

std::string TtmlTimeText(std::int64_t ms) {
  ms = std::max<std::int64_t>(ms, 0);
  std::string text = TwoDigits(ms / 60'000 % 60) + ":" + TwoDigits(ms / 1000 % 60) + "." +
                     ThreeDigits(ms % 1000);
  // Hours appear only from one hour on: 83456 is "01:23.456", 3723500 is "01:02:03.500".
  if (ms >= 3'600'000) text = TwoDigits(ms / 3'600'000) + ":" + text;
  return text;
}

}  // namespace formats
