#include "tags/song_open.h"
#include "tags/song_tags.h"

namespace tags {
namespace {

// SYLT comes first, being what the song's own tagger timed; but a USLT that
// holds the same times as LRC (as Tarvelo writes them) is the richer copy of
// the two, with the header and any word times.
std::optional<EmbeddedLyrics> ChosenLyrics(const StoredLyrics& stored) {
  if (!stored.timed || stored.timed->empty()) {
    if (stored.text && !stored.text->bytes.empty()) return stored.text;
    return std::nullopt;
  }
  if (stored.text && TimedLinesOf(stored.text->bytes) == *stored.timed) return stored.text;
  return EmbeddedLyrics{LyricsSource::kId3v2Synced, LrcTextOf(*stored.timed)};
}

}  // namespace

SongTags ReadSongTags(const std::filesystem::path& song) {
  const SongFormat format = RequireSongFormat(song);
  const lyrics::FileDescriptor file = OpenSongFile(song);
  const std::unique_ptr<TaggedSong> tagged = OpenWholeSong(file.get(), format, false, song);
  return {tagged->Fields(), ChosenLyrics(tagged->Lyrics())};
}

}  // namespace tags
