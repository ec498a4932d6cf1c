#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lyrics/lyric_lines.h"
#include "lyrics/report.h"
#include "lyrics/separator_stand_ins.h"
#include "lyrics/text_encoding.h"

namespace lyrics {

// The four header fields, as typed.
struct LrcHeader {
  std::string title;
  std::string artist;
  std::string album;
  std::string editor;

  bool operator==(const LrcHeader&) const = default;
};

// What a lyric file yields. Header values come from the file's leading [ti:],
// [ar:], [al:] and [by:] lines (the first of each), which leave the sheet, as do
// leading [encoding:] lines; other leading ID tags and repeats stay as lines.
// Blank lines among the leading ID tags stay too and do not end them. Values are
// taken as written, spaces included. A field the file does not name is nullopt
// and keeps its value in the window.
struct LoadedLyrics {
  std::optional<std::string> title;
  std::optional<std::string> artist;
  std::optional<std::string> album;
  std::optional<std::string> editor;
  SheetLines lines;
  TextEncoding encoding = TextEncoding::kUtf8;
  // How the lines are to stand in the editor, and back.
  SeparatorStandIns stand_ins;
  // What the user is told once the sheet shows: anything the load had to
  // repair or cannot keep as it was.
  std::vector<Report> notices;
};

// An ID tag line: "[" letters ":" anything "]", e.g. "[ti:Song]" or "[offset:+200]".
bool IsIdTagLine(std::string_view line);

// The bytes of a lyric text or LRC file, decoded and split. Throws lyrics::Error.
LoadedLyrics ParseLyrics(std::string_view bytes);

// Reads and parses a file. Throws lyrics::Error (kCannotOpen, kCannotRead,
// kCannotLoad) naming the file, with the reason.
LoadedLyrics LoadLyricsFile(const std::filesystem::path& path);

enum class SaveVariant {
  kPlain,        // the Save command
  kClosePrompt,  // adds an "[encoding:...]" line after the header
};

// The LRC text as UTF-8: header lines, optional encoding line, the sheet's
// lines, every line ending in CR LF.
std::string LrcText(const LrcHeader& header, const SheetLines& lines,
                    std::optional<std::string_view> encoding_name);

// Encodes the LRC text and writes it atomically to path. Throws lyrics::Error;
// on failure the file at path is as it was.
void SaveLrcFile(const std::filesystem::path& path, const LrcHeader& header,
                 const SheetLines& lines, TextEncoding encoding, SaveVariant variant);

// The chosen name with ".lrc" appended unless it already ends in ".lrc" (any case).
std::filesystem::path LrcTargetPath(const std::filesystem::path& chosen);

// artist + "-" + title, with characters that cannot stand in a file name replaced.
std::string ProposedFileName(const LrcHeader& header);

}  // namespace lyrics
