/*
 * Builds timed lines for tests and prints them readably when a comparison fails. Line and WordLine
 * make the base, and the other builders take a line by value, change it and return it, so calls
 * can be nested. The PrintTo overloads share a namespace with the types they print, which is how
 * GoogleTest finds them. The functions are inline because more than one test file includes them.
 */
#pragma once

#include <optional>
#include <ostream>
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
  // The text stays empty because the words carry it; PrintTo shows the text only when there are no
  // words.
  TimedLine line = Line(start_ms, end_ms, "");
  line.words = std::move(words);
  return line;
}

inline TimedLine Backing(TimedLine line) {
  line.background = true;
  return line;
}

// Sets both companions, so leaving out the romanization clears one set earlier.
inline TimedLine Translated(TimedLine line, std::string translation, std::string romanization = "") {
  line.translation = std::move(translation);
  line.romanization = std::move(romanization);
  return line;
}

inline TimedLine Sung(TimedLine line, std::string agent) {
  line.agent = std::move(agent);
  return line;
}

// Readable test failures.
inline void PrintTo(const TimedLine& line, std::ostream* out) {
  *out << "\n  [" << line.start_ms << "-" << (line.end_ms ? std::to_string(*line.end_ms) : "?") << "]";
  if (line.words.empty()) *out << " \"" << line.text << "\"";
  for (const TimedWord& word : line.words) {
    *out << " \"" << word.text << "\"(" << word.start_ms << "-" << (word.end_ms ? std::to_string(*word.end_ms) : "?") << ")";
  }
  if (!line.translation.empty()) *out << " tr=\"" << line.translation << "\"";
  if (!line.romanization.empty()) *out << " ro=\"" << line.romanization << "\"";
  if (!line.agent.empty()) *out << " agent=" << line.agent;
  if (line.background) *out << " bg";
}

inline void PrintTo(const TimedLyrics& lyrics, std::ostream* out) {
  *out << "ti=\"" << lyrics.title << "\" ar=\"" << lyrics.artist << "\" al=\"" << lyrics.album << "\" by=\"" << lyrics.editor << "\"";
  for (const Credit& credit : lyrics.credits) {
    *out << "\n  credit " << credit.ms << ":";
    for (const std::string& part : credit.parts) *out << " \"" << part << "\"";
  }
  // The overload for a single line begins with a line break, so no separator is needed here.
  for (const TimedLine& line : lyrics.lines) PrintTo(line, out);
}

}  // namespace formats
