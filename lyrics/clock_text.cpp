#include "lyrics/clock_text.h"

#include <algorithm>
#include <cstdio>

namespace lyrics {

std::string MinutesSecondsText(std::int64_t ms) {
  const long long seconds = std::max<std::int64_t>(ms, 0) / 1000;
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld", seconds / 60, seconds % 60);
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
