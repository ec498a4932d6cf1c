/*
 * Writes lyrics into a song by way of a copy, so the original stays untouched until the copy has
 * proved good. The original's audio shape is recorded, the copy gets the tags and is read back
 * against that shape and the wanted tags, and then it takes over the owner, is flushed and
 * replaces the song. Each step depends on the one before, and a failure leaves by a SongError.
 */
#include <cerrno>

#include "lyrics/error.h"
#include "lyrics/replacement_file.h"
#include "lyrics/save_target.h"
#include "tags/song_open.h"
#include "tags/song_tags.h"

namespace tags {
namespace {

// Takes the reason from errno, so call it straight after the failing step, before anything else
// can overwrite it.
[[noreturn]] void ThrowSystemError(SongErrorCode code, const std::filesystem::path& song) {
  SongError error(code, song);
  error.error_number = errno;
  throw error;
}

lyrics::SaveTarget ExamineSong(const std::filesystem::path& song) {
  try {
    return lyrics::ExamineSaveTarget(song);
  } catch (const lyrics::Error& e) {
    SongError error(SongErrorCode::kFileRefused, song);
    error.cause = e.report();
    throw error;
  }
}

// An empty field is not compared: whatever the copy holds there is accepted.
bool FieldsRead(const SongFields& written, const SongFields& read) {
  return (written.title.empty() || written.title == read.title) &&
         (written.artist.empty() || written.artist == read.artist) &&
         (written.album.empty() || written.album == read.album);
}

// The copy read back as a new TagLib file: whole, the same audio, and the
// tags as written.
bool ReadsAsWritten(int fd, SongFormat format, const std::filesystem::path& song, const AudioShape& audio,
                    const LyricsToEmbed& lyrics, const std::vector<TimedLine>& timed) {
  const std::unique_ptr<TaggedSong> written = OpenTaggedSong(fd, format, false, song);
  if (written->Problem() || !(written->Audio() == audio)) return false;
  const StoredLyrics stored = written->Lyrics();
  // No timed lines means nothing to compare, as with FLAC, where EmbedLyrics never makes them.
  const bool timed_read = timed.empty() || (stored.timed && *stored.timed == timed);
  return stored.text && stored.text->bytes == lyrics.lrc_text && timed_read &&
         FieldsRead(lyrics.fields, written->Fields());
}

}  // namespace

void EmbedLyrics(const std::filesystem::path& song, const LyricsToEmbed& lyrics,
                 const EmbedOptions& options) {
  const SongFormat format = RequireSongFormat(song);
  const lyrics::SaveTarget target = ExamineSong(song);
  // Opening, copying and replacing all go by target.path, the path the examination returned, so
  // they act on the same file.
  const lyrics::FileDescriptor original = OpenSongFile(target.path);
  const AudioShape audio = OpenWholeSong(original.get(), format, false, song)->Audio();

  lyrics::ReplacementFile copy(target.path, /*readable=*/true);
  if (!copy.IsOpen() || !copy.CopyFrom(original.get())) {
    ThrowSystemError(SongErrorCode::kWriteFailed, song);
  }
  const std::vector<TimedLine> timed =
      HasTimedLyricsFrame(format) ? TimedLinesOf(lyrics.lrc_text) : std::vector<TimedLine>{};
  {
    // The block ends this object's life before the check, so ReadsAsWritten parses the descriptor
    // afresh and not what is held in memory here.
    const std::unique_ptr<TaggedSong> tagged = OpenTaggedSong(copy.Descriptor(), format, true, song);
    tagged->SetLyrics(lyrics.lrc_text, timed, options);
    tagged->SetFields(lyrics.fields);
    // Save may fail without a system error; clearing errno keeps a stale number out of the report,
    // and what() leaves out a 0.
    errno = 0;
    if (!tagged->Save(options)) ThrowSystemError(SongErrorCode::kWriteFailed, song);
  }
  if (!ReadsAsWritten(copy.Descriptor(), format, song, audio, lyrics, timed)) {
    throw SongError(SongErrorCode::kNotVerified, song);
  }
  if (target.existing && !copy.TakeOver(*target.existing)) {
    // EPERM means the system forbids handing over the owner, so the error carries the owner and
    // group for the caller; other failures count as write errors.
    if (errno != EPERM) ThrowSystemError(SongErrorCode::kWriteFailed, song);
    SongError error(SongErrorCode::kForeignOwner, song);
    error.owner = target.existing->owner;
    error.group = target.existing->group;
    throw error;
  }
  // Flushed before it takes the song's name, so a crash cannot leave that name on data that never
  // reached the disk. A failed flush skips the replacement.
  if (!copy.Flush() || !copy.PutInPlace(target.path)) ThrowSystemError(SongErrorCode::kWriteFailed, song);
  // The new name lives in the folder, which needs its own sync. A failure here comes after the
  // replacement, so the song already has its new lyrics.
  if (!lyrics::SyncFolder(lyrics::FolderOf(target.path))) {
    ThrowSystemError(SongErrorCode::kFolderNotSynced, song);
  }
}

}  // namespace tags
