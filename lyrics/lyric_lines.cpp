/*
 * Converts between one text and a sheet's lines; joining restores neither the kind of break that
 * was split on nor a final one.
 */
#include "lyrics/lyric_lines.h"

namespace lyrics {

SheetLines SplitLines(std::string_view text) {
  SheetLines lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    // Steps over the LF of a CR LF pair, which would otherwise add an empty line.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // After "a\n" start equals the size, so no line follows.
  if (start < text.size() || lines.empty()) lines.emplace_back(text.substr(start));
  return lines;
}

std::string JoinLines(std::span<const std::string> lines, std::string_view separator) {
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + separator.size();
  std::string text;
  text.reserve(size);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += separator;
    text += lines[i];
  }
  return text;
}

}  // namespace lyrics
