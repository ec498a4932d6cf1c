/*
 * Works out names to save a sheet under from strings alone, without looking at the disk.
 */
#include "lyrics/lrc_file.h"

#include <algorithm>

namespace lyrics {

std::filesystem::path LrcTargetPath(const std::filesystem::path& chosen) {
  const std::string name = chosen.filename().string();
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
  // The size check comes first, since name.end() - 4 would otherwise point before a shorter name.
  // "Song.LRC" is returned as chosen, while "song.txt" becomes "song.txt.lrc".
  const bool has_suffix =
      name.size() >= 4 && std::equal(name.end() - 4, name.end(), ".lrc", [&](char a, char b) {
        return lower(a) == b;
      });
  if (has_suffix) return chosen;
  std::filesystem::path target = chosen;
  target += ".lrc";
  return target;
}

std::string ProposedFileName(const LrcHeader& header) {
  std::string name = header.artist + "-" + header.title;
  // "/" would make the name a path and NUL would cut it short.
  std::replace_if(name.begin(), name.end(), [](char c) { return c == '/' || c == '\0'; }, '_');
  return name;
}

}  // namespace lyrics
