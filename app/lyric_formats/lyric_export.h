#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/base/prompts.h"
#include "formats/format_registry.h"
#include "lyrics/lrc_file.h"
#include "lyrics/lyric_lines.h"

namespace app {

class TimeProblemList;

// What an export takes from the window.
struct ExportSource {
  lyrics::LrcHeader header;
  lyrics::SheetLines lines;                 // as saved, stand-ins restored
  std::optional<std::int64_t> song_end_ms;  // when a song is loaded
};

// 文件 → 导出为 ▸ a format. The time check runs first: its problems go to the
// list and the user is asked whether to export all the same. Then the save
// dialog proposes artist-title with the format's extension (added to a name
// without it), asks before replacing a file, and the lyrics are written as
// UTF-8, lines ending by the rules. The file written; nullopt when the user
// stopped. A failed write throws.
std::optional<std::filesystem::path> ExportLyrics(Prompts& prompts, TimeProblemList& problem_list,
                                                  const ExportSource& source, formats::LyricFormat format,
                                                  const formats::LineEndRules& rules);

// The text an export of the sheet writes.
std::string ExportText(const ExportSource& source, formats::LyricFormat format, const formats::LineEndRules& rules);

}  // namespace app
