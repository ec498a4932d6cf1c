/*
 * Finds the time tags in a lyric line and rewrites the line without them or in the other brackets.
 * ReadWordTags is the base: it takes the leading tags, then scans the rest, and records byte
 * offsets. The rewriting functions copy the text between those offsets, so tags must be used with
 * the same line they were read from.
 */
#include "lyrics/inline_tags.h"

#include "lyrics/clock_text.h"
#include "lyrics/time_tag.h"

namespace lyrics {
namespace {

TagBrackets BracketsOf(InlineSyntax syntax) {
  return syntax == InlineSyntax::kA2 ? kAngleBrackets : TagBrackets{};
}

// The tag's text with its time kept and its brackets those of the syntax.
std::string Rebracketed(std::string_view line, const TagInLine& tag, InlineSyntax syntax) {
  const TagBrackets brackets = BracketsOf(syntax);
  std::string text(line.substr(tag.offset, tag.length));
  text.front() = brackets.open;
  text.back() = brackets.close;
  return text;
}

void ReadInlineTags(std::string_view line, WordTags& tags) {
  for (std::size_t pos = tags.body(); pos < line.size(); ++pos) {
    const char c = line[pos];
    if (c != '<' && c != '[') continue;
    const InlineSyntax syntax = c == '<' ? InlineSyntax::kA2 : InlineSyntax::kEsLyric;
    // The first tag that reads fixes the syntax; a bracket that does not read as a tag leaves it
    // open.
    if (!tags.inline_tags.empty() && syntax != tags.syntax) continue;
    const std::optional<TimeTagRead> tag = ReadLeadingTimeTag(line.substr(pos), BracketsOf(syntax));
    if (!tag) continue;
    tags.syntax = syntax;
    tags.inline_tags.push_back({pos, tag->length, tag->ms});
    // Stops on the tag's last byte because the loop adds one: a 10-byte tag at 10 sets pos to 19,
    // and the scan goes on at 20.
    pos += tag->length - 1;
  }
}

}  // namespace

std::optional<TagInLine> WordTags::Anchor() const {
  if (line_tags.empty()) return std::nullopt;
  std::optional<TagInLine> anchor;
  for (const TagInLine& tag : line_tags) {
    // With line tags at 10000 and 50000 and a first inline time of 10400, 50000 is passed over and
    // 10000 wins. Without inline tags every line tag is skipped here and the first is returned.
    if (inline_tags.empty() || tag.ms > inline_tags.front().ms) continue;
    if (!anchor || tag.ms > anchor->ms) anchor = tag;
  }
  return anchor ? anchor : line_tags.front();
}

WordTags ReadWordTags(std::string_view line) {
  WordTags tags;
  std::size_t pos = 0;
  while (const std::optional<TimeTagRead> tag = ReadLeadingTimeTag(line.substr(pos))) {
    tags.line_tags.push_back({pos, tag->length, tag->ms});
    pos += tag->length;
  }
  ReadInlineTags(line, tags);
  return tags;
}

std::optional<InlineSyntax> DetectInlineSyntax(const SheetLines& lines) {
  for (const std::string& line : lines) {
    const WordTags tags = ReadWordTags(line);
    if (!tags.inline_tags.empty()) return tags.syntax;
  }
  return std::nullopt;
}

namespace {

// The line less the given tags, which are in line order.
std::string Without(std::string_view line, const std::vector<TagInLine>& tags, std::size_t from) {
  // The bytes before from are dropped as well, so from must not lie beyond the first tag's offset.
  std::string rest;
  rest.reserve(line.size() - from);
  std::size_t pos = from;
  for (const TagInLine& tag : tags) {
    rest.append(line.substr(pos, tag.offset - pos));
    pos = tag.end();
  }
  return rest.append(line.substr(pos));
}

}  // namespace

std::string WithoutInlineTags(std::string_view line) { return Without(line, ReadWordTags(line).inline_tags, 0); }

std::string WithoutTimeTags(std::string_view line) {
  const WordTags tags = ReadWordTags(line);
  return Without(line, tags.inline_tags, tags.body());
}

std::string WithInlineSyntax(std::string_view line, InlineSyntax syntax) {
  const WordTags tags = ReadWordTags(line);
  if (tags.inline_tags.empty() || tags.syntax == syntax) return std::string(line);
  std::string written(line.substr(0, tags.body()));
  written.reserve(line.size() + 12);
  std::size_t pos = tags.body();
  if (syntax == InlineSyntax::kA2) {
    if (const std::optional<TagInLine> anchor = tags.Anchor()) {
      // For [00:10.00][00:50.00]我[00:10.40] the anchor is 00:10.00, which gives
      // [00:10.00][00:50.00]<00:10.00>我<00:10.40>.
      written += Rebracketed(line, *anchor, syntax);
    }
  }
  for (const TagInLine& tag : tags.inline_tags) {
    written.append(line.substr(pos, tag.offset - pos));
    // Going to ESLyric, a tag directly after the line tags is left out:
    // [00:12.30]<00:12.30>我<00:12.61> becomes [00:12.30]我[00:12.61].
    const bool starts_first_unit = tag.offset == tags.body() && !tags.line_tags.empty();
    if (syntax == InlineSyntax::kA2 || !starts_first_unit)
      written += Rebracketed(line, tag, syntax);
    pos = tag.end();
  }
  return written.append(line.substr(pos));
}

std::string InlineStampText(std::int64_t ms, InlineSyntax syntax) {
  const TagBrackets brackets = BracketsOf(syntax);
  return brackets.open + ClockText(ms) + brackets.close;
}

}  // namespace lyrics
