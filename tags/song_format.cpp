/*
 * Maps a file name to a tag format through a fixed table, without opening the file.
 */
#include "tags/song_format.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

namespace tags {

std::optional<SongFormat> SongFormatOf(const std::filesystem::path& path) {
  static constexpr std::pair<const char*, SongFormat> kExtensions[] = {
      {".mp3", SongFormat::kMp3},   {".aac", SongFormat::kAdtsAac}, {".wav", SongFormat::kWav},
      {".aif", SongFormat::kAiff},  {".aiff", SongFormat::kAiff},   {".aifc", SongFormat::kAiff},
      {".flac", SongFormat::kFlac}, {".ogg", SongFormat::kOggVorbis}, {".oga", SongFormat::kOggVorbis},
      {".opus", SongFormat::kOpus}, {".m4a", SongFormat::kMp4},     {".mp4", SongFormat::kMp4},
      {".wma", SongFormat::kAsf},   {".asf", SongFormat::kAsf},     {".ape", SongFormat::kApe},
      {".wv", SongFormat::kWavPack}};
  // The last extension counts: "a.mp3.bak" gives ".bak" and no format.
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const auto& [name, format] : kExtensions) {
    if (extension == name) return format;
  }
  return std::nullopt;
}

// EmbedLyrics makes timed lines just for these formats, the ones tagged with ID3v2; a new ID3v2
// format must be added here or its songs get the LRC text alone.
bool HasTimedLyricsFrame(SongFormat format) {
  return format == SongFormat::kMp3 || format == SongFormat::kAdtsAac ||
         format == SongFormat::kWav || format == SongFormat::kAiff;
}

}  // namespace tags
