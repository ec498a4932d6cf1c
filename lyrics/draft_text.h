#pragma once

#include <string>
#include <string_view>

#include "lyrics/lrc_file.h"
#include "lyrics/lyric_lines.h"
#include "lyrics/text_encoding.h"

namespace lyrics {

// What a recovery draft keeps of a sheet with unsaved changes: enough to put
// the window back as it was.
struct Draft {
  LrcHeader header;
  SheetLines lines{""};
  TextEncoding encoding = TextEncoding::kUtf8;
  std::string song_path;  // empty when no song was open
  std::string lyrics_path;  // the file the sheet was loaded from or saved to; empty for a new sheet
  int caret_line = 0;

  bool operator==(const Draft&) const = default;
};

// The draft file: a first line naming the format, "key: value" lines (values
// with "\\", LF and CR escaped), an empty line, then the sheet's lines, each
// ending in LF.
std::string DraftText(const Draft& draft);

// Reads any bytes back and never throws, so that a damaged draft still gives
// the user every line it holds: a header line that is not "key: value" of a
// known key starts the sheet; a known key with a bad value is skipped; bytes
// without the format's first line are taken whole as lines; bytes that are not
// UTF-8, and NUL, become U+FFFD.
Draft ParseDraft(std::string_view bytes);

// The draft as a load for the window, with the stand-ins and notices a lyric
// file with the same lines would get.
LoadedLyrics LoadedFromDraft(const Draft& draft);

}  // namespace lyrics
