#include "lyrics/syntax_losses.h"

#include <optional>
#include <string_view>

#include "lyrics/time_tag.h"

namespace lyrics {
namespace {

// The first text of the words that reads as a time tag in the brackets.
std::optional<std::string> TagAmongWords(std::string_view words, TagBrackets brackets) {
  for (std::size_t pos = words.find(brackets.open); pos != std::string_view::npos;
       pos = words.find(brackets.open, pos + 1)) {
    if (const std::optional<TimeTagRead> tag = ReadLeadingTimeTag(words.substr(pos), brackets)) {
      return std::string(words.substr(pos, tag->length));
    }
  }
  return std::nullopt;
}

// The words between and after the inline tags, each scanned on its own: the
// tags between them stay tags, so no tag can form across them.
std::optional<std::string> TagAmongWords(std::string_view line, const WordTags& tags,
                                         TagBrackets brackets) {
  std::size_t pos = tags.body();
  for (const TagInLine& tag : tags.inline_tags) {
    if (auto found = TagAmongWords(line.substr(pos, tag.offset - pos), brackets)) return found;
    pos = tag.end();
  }
  return TagAmongWords(line.substr(pos), brackets);
}

void AddLossesOfLine(std::size_t index, std::string_view line, InlineSyntax syntax,
                     std::vector<SyntaxLoss>& losses) {
  const WordTags tags = ReadWordTags(line);
  if (tags.inline_tags.empty() || tags.syntax == syntax) return;
  const TagInLine& first = tags.inline_tags.front();
  const std::optional<TagInLine> anchor = tags.Anchor();
  if (syntax == InlineSyntax::kEsLyric && anchor && first.offset == tags.body() && first.ms != anchor->ms) {
    losses.push_back({.line = index, .kind = SyntaxLoss::Kind::kFirstWordTime, .line_ms = anchor->ms,
                      .word_ms = first.ms, .text = {}});
  }
  const TagBrackets target = syntax == InlineSyntax::kA2 ? kAngleBrackets : TagBrackets{};
  if (std::optional<std::string> text = TagAmongWords(line, tags, target)) {
    losses.push_back({.line = index, .kind = SyntaxLoss::Kind::kWordsReadAsTag, .line_ms = 0, .word_ms = 0,
                      .text = std::move(*text)});
  }
}

}  // namespace

std::vector<SyntaxLoss> SyntaxLosses(const SheetLines& lines, InlineSyntax syntax) {
  std::vector<SyntaxLoss> losses;
  for (std::size_t i = 0; i < lines.size(); ++i) AddLossesOfLine(i, lines[i], syntax, losses);
  return losses;
}

}  // namespace lyrics
