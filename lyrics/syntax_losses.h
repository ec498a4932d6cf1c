#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "lyrics/inline_tags.h"
#include "lyrics/lyric_lines.h"

namespace lyrics {

// What writing a line in the other inline syntax (WithInlineSyntax) cannot
// keep, so the user can be asked before anything is written.
struct SyntaxLoss {
  enum class Kind {
    // A2 to ESLyric: the first word has a time of its own (word_ms) other
    // than its line tag's (line_ms). ESLyric starts the first word at the
    // line tag, so the word's own time is dropped.
    kFirstWordTime,
    // Text among the words (text) is a time tag in the other syntax: written
    // there, it would time the words (a "[00:05.00]" typed in an A2 line).
    kWordsReadAsTag,
  };
  std::size_t line = 0;  // into the sheet
  Kind kind = Kind::kFirstWordTime;
  std::int64_t line_ms = 0;  // kFirstWordTime
  std::int64_t word_ms = 0;  // kFirstWordTime
  std::string text;          // kWordsReadAsTag: the first such text of the line

  bool operator==(const SyntaxLoss&) const = default;
};

// Every loss of the sheet written in the syntax, by line; a line has at most
// one of each kind. Empty when every line is written exactly: the same times
// and the same words. O(size of the sheet).
std::vector<SyntaxLoss> SyntaxLosses(const SheetLines& lines, InlineSyntax syntax);

}  // namespace lyrics
