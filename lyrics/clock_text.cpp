#include "lyrics/clock_text.h"

#include <algorithm>
#include <string>

namespace lyrics {

// Written digit by digit: a shift of a long sheet writes a clock per tag, and
// a formatted print costs several times this.
std::string MinutesSecondsText(std::int64_t ms) {
  const std::int64_t seconds = std::max<std::int64_t>(ms, 0) / 1000;
  const std::int64_t minutes = seconds / 60;
  std::string text = minutes < 10 ? "0" : "";
  text += std::to_string(minutes);
  text += {':', static_cast<char>('0' + seconds % 60 / 10), static_cast<char>('0' + seconds % 10)};
  return text;
}

std::string MsToFraction(int remainder_ms) {
  const int hundredths = std::clamp(remainder_ms, 0, 999) / 10;
  return {static_cast<char>('0' + hundredths / 10), static_cast<char>('0' + hundredths % 10)};
}

std::string ClockText(std::int64_t position_ms) {
  const std::int64_t ms = std::clamp<std::int64_t>(position_ms, 0, kMaxClockMs);
  return MinutesSecondsText(ms) + "." + MsToFraction(static_cast<int>(ms % 1000));
}

}  // namespace lyrics
