#include "lyrics/clock_text.h"

#include <algorithm>
#include <cstdio>

namespace lyrics {
namespace {

// Whole minutes and seconds, each at least two digits: "01:23", "100:00".
std::string MinutesSeconds(std::int64_t ms) {
  const long long seconds = std::max<std::int64_t>(ms, 0) / 1000;
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld", seconds / 60, seconds % 60);
  return text;
}

}  // namespace

std::string MsToFraction(int remainder_ms) {
  const int hundredths = std::clamp(remainder_ms, 0, 999) / 10;
  return {static_cast<char>('0' + hundredths / 10), static_cast<char>('0' + hundredths % 10)};
}

std::string ClockText(std::int64_t position_ms) {
  const std::int64_t ms = std::max<std::int64_t>(position_ms, 0);
  return MinutesSeconds(ms) + "." + MsToFraction(static_cast<int>(ms % 1000));
}

std::string PositionStatusText(std::int64_t position_ms) {
  return "当前播放长度:" + MinutesSeconds(position_ms);
}

std::string LengthStatusText(std::int64_t length_ms) {
  return "歌曲总长度:" + MinutesSeconds(length_ms);
}

}  // namespace lyrics
