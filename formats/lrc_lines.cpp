#include "formats/lrc_lines.h"

#include "formats/text_tools.h"

namespace formats {
namespace {

using Role = LrcLine::Role;

// The role a timed line with text takes after the line before it.
Role RoleAfter(const LrcLine& before, const lyrics::KaraokeLine& line) {
  if (line.timed() || before.karaoke.line_ms != line.line_ms) return Role::kLyric;
  if (before.role == Role::kLyric) return Role::kTranslation;
  if (before.role == Role::kTranslation) return Role::kRomanization;
  return Role::kLyric;
}

}  // namespace

std::vector<LrcLine> ReadLrcLines(const lyrics::SheetLines& lines) {
  std::vector<LrcLine> read;
  read.reserve(lines.size());
  for (const std::string& text : lines) {
    LrcLine line{Role::kUntimed, lyrics::KaraokeOf(text)};
    if (!line.karaoke.line_ms.empty()) {
      if (IsBlank(line.karaoke.text)) {
        line.role = Role::kEndStamp;
      } else {
        line.role = read.empty() ? Role::kLyric : RoleAfter(read.back(), line.karaoke);
      }
    }
    read.push_back(std::move(line));
  }
  return read;
}

}  // namespace formats
