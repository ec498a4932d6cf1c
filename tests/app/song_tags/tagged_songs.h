#pragma once

#include <QString>

#include <filesystem>
#include <string>

#include "tags/song_tags.h"
#include "tests/tags/song_fixtures.h"

namespace app_test {

inline constexpr const tags::fixtures::SongKind& kM4a = tags::fixtures::kSongKinds[7];
inline constexpr const tags::fixtures::SongKind& kMp3 = tags::fixtures::kSongKinds[0];

// A one-second song in dir, with a title tag when title is not empty.
inline std::filesystem::path MakeSong(const std::filesystem::path& dir, const tags::fixtures::SongKind& kind,
                                      const std::string& stem, const std::string& title = "") {
  return tags::fixtures::MakeSong(dir, kind, 1.0, stem, title);
}

// A song holding these lyrics and fields, written as Tarvelo writes them.
inline std::filesystem::path MakeSongWithLyrics(const std::filesystem::path& dir, const std::string& stem,
                                                const std::string& lrc, const tags::SongFields& fields = {}) {
  std::filesystem::path song = MakeSong(dir, kM4a, stem);
  tags::EmbedLyrics(song, {lrc, fields}, {});
  return song;
}

inline QString Name(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

}  // namespace app_test
