#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "formats/timed_lyrics.h"

namespace formats {

// Lines for tests, built field by field (aggregate initialisation would name
// every member).
inline TimedLine Line(std::int64_t start_ms, std::optional<std::int64_t> end_ms, std::string text) {
  TimedLine line;
  line.start_ms = start_ms;
  line.end_ms = end_ms;
  line.text = std::move(text);
  return line;
}

inline TimedLine WordLine(std::int64_t start_ms, std::optional<std::int64_t> end_ms, std::vector<TimedWord> words) {
  TimedLine line = Line(start_ms, end_ms, "");
  line.words = std::move(words);
  return line;
}

inline TimedLine Backing(TimedLine line) {
  line.background = true;
  return line;
}

inline TimedLine Translated(TimedLine line, std::string translation, std::string romanization = "") {
  line.translation = std::move(translation);
  line.romanization = std::move(romanization);
  return line;
}

inline TimedLine Sung(TimedLine line, std::string agent) {
  line.agent = std::move(agent);
  return line;
}

}  // namespace formats
