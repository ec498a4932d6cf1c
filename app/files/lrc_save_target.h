#pragma once

#include <filesystem>
#include <optional>

#include "app/base/prompts.h"
#include "app/files/sheet_file.h"
#include "lyrics/lrc_file.h"
#include "lyrics/text_encoding.h"

namespace app {

// Where and how Save writes the sheet.
struct LrcTarget {
  std::filesystem::path path;
  lyrics::TextEncoding encoding;
};

// Where Save (and the close prompt's save) writes: the save dialog, titled
// "保存LRC歌词", proposing artist-title and offering the encodings (UTF-8,
// UTF-8 with BOM, GB18030/GBK, UTF-16 LE with BOM; UTF-16 BE too for a sheet
// that came in it) with the sheet's own shown first; then, if the file that
// would be written (the chosen name with ".lrc" added) exists, whether to
// replace it. nullopt when the user cancels the dialog or declines to replace.
std::optional<LrcTarget> ChooseLrcTarget(Prompts& prompts, const lyrics::LrcHeader& header,
                                         lyrics::TextEncoding encoding);

// Whether a file may be written at path: when none is there, or when the
// user agrees to replace it.
bool MayReplace(Prompts& prompts, const std::filesystem::path& path);

// Refuses, before anything is written, a sheet with lines the encoding cannot
// hold: a lyrics::Error kCannotSave naming the file and every such line.
void RefuseUnencodableLines(const std::filesystem::path& path, const lyrics::SheetLines& lines,
                            lyrics::TextEncoding encoding);

// The file 保存到原文件 writes: the sheet's own file when it holds LRC or lyric
// text. nullopt for a new sheet, and for one read from another lyric format,
// whose file an LRC text must not replace.
std::optional<std::filesystem::path> InPlaceTarget(const SheetFile& file);

}  // namespace app
