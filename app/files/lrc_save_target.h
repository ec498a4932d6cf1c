#pragma once

#include <filesystem>
#include <optional>

#include "app/base/prompts.h"
#include "app/files/sheet_file.h"
#include "lyrics/lrc_file.h"

namespace app {

// Where Save (and the close prompt's save) writes: the save dialog, titled
// "保存LRC歌词" and proposing artist-title; then, if the file that would be
// written (the chosen name with ".lrc" added) exists, whether to replace it.
// nullopt when the user cancels the dialog or declines to replace.
std::optional<std::filesystem::path> ChooseLrcTarget(Prompts& prompts,
                                                     const lyrics::LrcHeader& header);

// The file 保存到原文件 writes: the sheet's own file when it holds LRC or lyric
// text. nullopt for a new sheet, and for one read from another lyric format,
// whose file an LRC text must not replace.
std::optional<std::filesystem::path> InPlaceTarget(const SheetFile& file);

}  // namespace app
