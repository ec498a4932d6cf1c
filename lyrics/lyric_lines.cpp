#include "lyrics/lyric_lines.h"

#include <algorithm>

namespace lyrics {

SheetLines SplitLines(std::string_view text) {
  SheetLines lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    lines.emplace_back(text.substr(start, end - start));
    const bool crlf = text.compare(end, 2, "\r\n") == 0;
    start = end + (crlf ? 2 : 1);
  }
  if (lines.empty()) lines.emplace_back();
  return lines;
}

std::string JoinLines(const SheetLines& lines, std::string_view separator) {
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
