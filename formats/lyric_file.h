#pragma once

#include <filesystem>

#include "lyrics/lrc_file.h"

namespace formats {

// A lyric file of any format as the sheet loads it. LRC and text (.lrc, .txt,
// or content that sniffs as neither of the others) load exactly as
// lrc_file.h loads them; another format is converted to LRC, its word times
// as inline tags, and keeps the encoding its bytes came in for the save. A
// header field the file leaves empty is nullopt, so the window keeps its own.
// Throws lyrics::Error (kCannotOpen, kCannotRead, kCannotLoad) naming the file,
// with the reason (an encrypted QRC or KRC among them).
lyrics::LoadedLyrics LoadLyricFile(const std::filesystem::path& path);

}  // namespace formats
