#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lyrics/lyric_lines.h"

namespace lyrics {

// Word-by-word ("enhanced") LRC keeps the line tag first, so plain players
// still read the line, and puts time tags between the words, in one of two
// syntaxes:
// - A2: "[00:12.30]<00:12.30>我<00:12.61>沒<00:13.40>": each inline tag
//   starts the unit after it; one after the last unit is its end time.
// - ESLyric: "[00:12.30]我[00:12.61]沒[00:13.40]": each inline tag ends the
//   unit before it (and so starts the next); the line tag starts the first.
// Either way the tag that times a unit's start stands right before it, the end
// tag right after the last unit; only the first unit differs. Inline times are
// song times. Inline tags are read in every form time_tag.h reads; text that
// does not read as one (a malformed tag) is words, kept as it is.
enum class InlineSyntax { kA2, kEsLyric };

// A time tag within a line: its bytes and time.
struct TagInLine {
  std::size_t offset;
  std::size_t length;
  std::int64_t ms;

  std::size_t end() const { return offset + length; }
};

struct WordTags {
  std::vector<TagInLine> line_tags;    // the leading time tags, repeats included
  std::vector<TagInLine> inline_tags;  // the time tags after them, in line order
  // The syntax of the first inline tag; tags in the other brackets are words.
  // A2 when the line has no inline tag.
  InlineSyntax syntax = InlineSyntax::kA2;

  // The first byte after the leading time tags.
  std::size_t body() const { return line_tags.empty() ? 0 : line_tags.back().end(); }
  // The line tag the inline times belong to: the latest not after the first
  // inline time (a line stamped again for a repeated chorus has several), or
  // the first line tag; nullopt when the line has no line tag.
  std::optional<TagInLine> Anchor() const;
};

// O(length of the line).
WordTags ReadWordTags(std::string_view line);

// The syntax of the first line with inline tags; nullopt when none has any.
std::optional<InlineSyntax> DetectInlineSyntax(const SheetLines& lines);

// The line less its inline tags, line tags kept: what plain LRC export writes.
std::string WithoutInlineTags(std::string_view line);

// The line less every time tag, its line tags and its inline tags.
std::string WithoutTimeTags(std::string_view line);

// The line written in the given syntax; the time text inside each tag is kept
// as written. To ESLyric, the A2 tag that starts the first unit goes (its time
// is the line tag's; a line without a line tag keeps it as one). To A2, that
// tag is made from the anchor line tag. Lines without inline tags, or already
// in that syntax, come back unchanged (so an A2 line timed at its first unit
// only stays a plain line once written in ESLyric).
std::string WithInlineSyntax(std::string_view line, InlineSyntax syntax);

// The inline tag text for a time, written as Tarvelo stamps: "<mm:ss.xx>" or
// "[mm:ss.xx]", the hundredths truncated as a clock shows them.
std::string InlineStampText(std::int64_t ms, InlineSyntax syntax);

}  // namespace lyrics
