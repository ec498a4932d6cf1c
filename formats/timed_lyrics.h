#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace formats {

// Timed lyrics as every format holds them, in song milliseconds. Formats keep
// what they can of this and drop the rest (SRT keeps no word times, YRC no
// translation); LRC, which has no line ends, gets them from line_ends.h.

// One unit of word-by-word timing. Its text keeps the spaces that follow it
// ("Hello "), as YRC, QRC, LYS and LRC keep them.
struct TimedWord {
  std::string text;
  std::int64_t start_ms = 0;
  std::optional<std::int64_t> end_ms;

  bool operator==(const TimedWord&) const = default;
};

struct TimedLine {
  std::int64_t start_ms = 0;
  std::optional<std::int64_t> end_ms;
  // The words of a word-timed line; empty for a line timed as a whole, which
  // keeps its words in text.
  std::vector<TimedWord> words;
  std::string text;
  std::string translation;
  std::string romanization;
  std::string agent;        // the singer: a name, or an id such as "v2"
  bool background = false;  // backing vocals, sung beside the lines around it

  bool word_timed() const { return !words.empty(); }
  // Nothing to sing: readers leave such lines out.
  bool empty() const;
  // What is sung: the words joined, or the text.
  std::string Text() const;

  bool operator==(const TimedLine&) const = default;
};

// A credit line of NetEase lyrics ("作词: …"), its parts as the file splits them.
struct Credit {
  std::int64_t ms = 0;
  std::vector<std::string> parts;

  bool operator==(const Credit&) const = default;
};

struct TimedLyrics {
  std::string title;
  std::string artist;
  std::string album;
  std::string editor;
  std::vector<TimedLine> lines;
  std::vector<Credit> credits;

  bool word_timed() const;

  bool operator==(const TimedLyrics&) const = default;
};

// Adds a word to the line, text and times as read. Text of spaces only (the
// "(0,0,0) " gaps some tools write between words) joins the word before it
// instead; with no word before, it is dropped.
void AddWord(TimedLine& line, std::string text, std::int64_t start_ms,
             std::optional<std::int64_t> end_ms);

// The end of the line's last timed content: its last word's end, else its end.
std::optional<std::int64_t> LastEnd(const TimedLine& line);

// The lines in time order; lines starting together keep their order.
void SortByStart(std::vector<TimedLine>& lines);

}  // namespace formats
