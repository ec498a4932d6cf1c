#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "lyrics/inline_tags.h"

namespace lyrics {

// The edits of word mode, on one UTF-8 line. Offsets are bytes into the line,
// as a caret within the line's text counts them. Units are those of
// word_units.h, taken from the words between the tags.

// What the next word-mode stamp does to a line.
struct WordStep {
  enum class Kind {
    kStampUnit,  // stamps the start of the unit at [offset, offset + length)
    kEndTag,     // every unit is timed: writes the end tag at offset (the line's end)
    kDone,       // the line has its end tag, or no unit to time
  };
  Kind kind;
  std::size_t offset;
  std::size_t length;  // of the unit; 0 for the other kinds
};

// The next step: the unit after the one the last inline tag starts, or the
// line's first unit when it has no inline tag. A line's syntax is that of its
// inline tags; a line without any takes the given one (the file's). In ESLyric
// the first unit is timed by the line tag alone, so a line with a line tag and
// no inline tag only counts its first unit as stamped while the caret stands
// past that unit, where the first stamp leaves it.
WordStep NextWordStep(std::string_view line, InlineSyntax syntax, std::size_t caret);

// A changed line and where its caret goes.
struct EditedLine {
  std::string line;
  std::size_t caret;
};

// Word-mode stamp of the next step at song time ms. The first unit's stamp
// also writes the line tag (replacing the line's newest tag, as re-stamp
// does). The caret goes past the stamped unit, or to the end after the end
// tag. nullopt when the step is kDone. Times are written as clocks show them.
std::optional<EditedLine> StampWord(std::string_view line, InlineSyntax syntax, std::size_t caret,
                                    std::int64_t ms);

// Takes off the line's last inline tag, the caret going where it stood; line
// tags stay. nullopt when the line has no inline tag.
std::optional<EditedLine> WithoutLastInlineTag(std::string_view line);

// Index into ReadWordTags(line).inline_tags of the last inline tag ending at
// or before the caret; nullopt when there is none.
std::optional<std::size_t> InlineTagBefore(std::string_view line, std::size_t caret);

// The times inline tag `index` (< the number of inline tags) may take: whole
// hundredths between its neighbours' times (the one before the first ESLyric
// inline tag being the anchor line tag), never below zero; latest_ms is
// kMaxClockMs (clock_text.h) for the last tag. nullopt when its neighbours are too close
// (or out of order) for it to move at all.
struct TimeSpan {
  std::int64_t earliest_ms;
  std::int64_t latest_ms;
};
std::optional<TimeSpan> InlineTagSpan(const WordTags& tags, std::size_t index);

// The line with inline tag `index` (< the number of inline tags) set to ms,
// kept within its InlineTagSpan, written in its syntax with a two-digit
// fraction (rounded to the nearest hundredth, halves up). Unchanged when the
// tag cannot move.
std::string RetimedInlineTag(std::string_view line, std::size_t index, std::int64_t ms);

// Word-mode nudge: the inline tag just before the caret moved by delta_ms,
// as RetimedInlineTag keeps it; the caret keeps its place in the words.
// nullopt when no inline tag stands before the caret.
std::optional<EditedLine> NudgedInlineTag(std::string_view line, std::size_t caret,
                                          std::int64_t delta_ms);

}  // namespace lyrics
