#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tags {

// The song's own title, artist and album; empty where it has none.
struct SongFields {
  std::string title;
  std::string artist;
  std::string album;

  bool operator==(const SongFields&) const = default;
};

// Where in the song its lyrics were found.
enum class LyricsSource {
  kId3v2Synced,    // SYLT, its times written as [mm:ss.xx] tags
  kId3v2Unsynced,  // USLT
  kVorbisComment,  // LYRICS
  kMp4Item,        // ©lyr
  kAsfAttribute,   // WM/Lyrics
  kApeItem,        // LYRICS
};

struct EmbeddedLyrics {
  LyricsSource source;
  // UTF-8, except for an ID3v2 frame that declares Latin-1: its bytes as
  // stored, which are often GBK in practice. Either way for lyrics::ParseLyrics
  // to decode as it decodes a lyric file.
  std::string bytes;
};

struct SongTags {
  SongFields fields;
  std::optional<EmbeddedLyrics> lyrics;  // nullopt when the song holds none
};

// The song's fields and lyrics (SYLT preferred over USLT). Throws SongError;
// the file is only read.
SongTags ReadSongTags(const std::filesystem::path& song);

enum class Id3v2Version { k24, k23 };

struct EmbedOptions {
  std::string language = "zho";  // ISO 639-2, for USLT and SYLT
  Id3v2Version id3v2_version = Id3v2Version::k24;
};

struct LyricsToEmbed {
  std::string lrc_text;  // UTF-8, as lyrics::LrcText writes it
  SongFields fields;     // each written only when non-empty; an empty one leaves the song's
};

// Writes the lyrics into the song (replacing any it holds) and the non-empty
// fields: USLT with the text and SYLT with one entry per timed line in ID3v2,
// LYRICS in Vorbis comments and APEv2, ©lyr in MP4, WM/Lyrics in ASF. The
// song is written anew beside itself, read back, flushed and renamed over the
// original, keeping its owner and permissions; a link is followed and kept.
// Throws SongError; on failure the song is as it was and no other file is left.
void EmbedLyrics(const std::filesystem::path& song, const LyricsToEmbed& lyrics,
                 const EmbedOptions& options);

}  // namespace tags
