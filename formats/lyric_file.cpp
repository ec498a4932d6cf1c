/*
 * Loads a lyric file by its extension, or by its content when the extension names no format.
 * Formats other than LRC pass through the timed model and are written as LRC text, which the
 * ordinary LRC parser then reads.
 */
#include "formats/lyric_file.h"

#include <optional>
#include <string>

#include "formats/format_registry.h"
#include "lyrics/error.h"
#include "lyrics/file_io.h"

namespace formats {
namespace {

lyrics::LoadedLyrics ParseAnyFormat(std::string_view bytes, std::optional<LyricFormat> named) {
  const LyricFormat format = named ? *named : SniffFormat(bytes);
  if (format == LyricFormat::kLrc) return lyrics::ParseLyrics(bytes);
  const ReadLyrics read = ReadLyricsBytes(bytes, format);
  lyrics::LoadedLyrics loaded = lyrics::ParseLyrics(WriteLyricsText(read.lyrics, LyricFormat::kLrc, {}));
  // The parser saw converted UTF-8 text, so the encoding of the file's own bytes is put back.
  loaded.encoding = read.encoding;
  for (std::optional<std::string>* field : {&loaded.title, &loaded.artist, &loaded.album, &loaded.editor}) {
    if (*field && (*field)->empty()) field->reset();
  }
  return loaded;
}

}  // namespace

lyrics::LoadedLyrics LoadLyricFile(const std::filesystem::path& path) {
  const std::optional<LyricFormat> named = FormatOfFileName(path.filename().string());
  // Returns before the try block, so errors from this call are not wrapped a second time.
  if (named == LyricFormat::kLrc) return lyrics::LoadLyricsFile(path);
  const std::string bytes = lyrics::ReadFileBytes(path);
  try {
    return ParseAnyFormat(bytes, named);
  } catch (const lyrics::Error& e) {
    throw lyrics::Error({.code = lyrics::Code::kCannotLoad, .path = path.string(), .reasons = {e.report()}});
  }
}

}  // namespace formats
