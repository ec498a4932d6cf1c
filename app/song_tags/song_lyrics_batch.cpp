/*
 * Carries lyrics between a lyric file and a song's tags without a window. Both entry points do
 * their work inside Reporting, which turns the core's two exception types into one printed line
 * and the status 1. Embedding reads the file and the song before it writes, so a failed read
 * leaves the song as it was.
 */
#include "app/song_tags/song_lyrics_batch.h"

#include <QCoreApplication>

#include "app/base/qt_compat.h"
#include "app/language/core_text.h"
#include "app/song_tags/song_error_text.h"
#include "app/song_tags/song_tag_settings.h"
#include "lyrics/error.h"
#include "lyrics/file_io.h"
#include "lyrics/lrc_file.h"
#include "lyrics/text_encoding.h"
#include "tags/song_error.h"
#include "tags/song_tags.h"

namespace app {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("SongTags", text); }

int Fail(std::FILE* errors, const QString& message) {
  // The temporary byte array lives until the whole statement ends, so the pointer stays valid
  // while fputs reads it.
  std::fputs(("tarvelo: " + message + QLatin1Char('\n')).toLocal8Bit().constData(), errors);
  return 1;
}

// Runs action; a failure of the core becomes one line on errors and 1.
template <typename Action>
int Reporting(std::FILE* errors, Action action) {
  // Exceptions of other types are not caught and reach the caller.
  try {
    action();
    return 0;
  } catch (const tags::SongError& e) {
    return Fail(errors, SongErrorText(e));
  } catch (const lyrics::Error& e) {
    return Fail(errors, CoreText(e.report()));
  }
}

// The song's field where it has one, else the lyric file's.
std::string FillIfEmpty(const std::string& song_field, const std::optional<std::string>& file_field) {
  // An empty result means the song's field stays: song "A" and file "B" give "", while an empty
  // song field gives "B".
  return song_field.empty() ? file_field.value_or("") : std::string();
}

}  // namespace

int EmbedLyricsFile(const QString& lyrics_path, const QString& song_path, std::FILE* errors) {
  return Reporting(errors, [&] {
    const lyrics::LoadedLyrics loaded = lyrics::LoadLyricsFile(ToPath(lyrics_path));
    const lyrics::LrcHeader header{loaded.title.value_or(""), loaded.artist.value_or(""),
                                   loaded.album.value_or(""), loaded.editor.value_or("")};
    const tags::SongFields song = tags::ReadSongTags(ToPath(song_path)).fields;
    const tags::LyricsToEmbed embedded{
        lyrics::LrcText(header, loaded.lines, std::nullopt),
        {FillIfEmpty(song.title, loaded.title), FillIfEmpty(song.artist, loaded.artist),
         FillIfEmpty(song.album, loaded.album)}};
    tags::EmbedLyrics(ToPath(song_path), embedded, SongTagSettings().Options());
  });
}

int ExtractLyrics(const QString& song_path, const QString& out_path, std::FILE* output, std::FILE* errors) {
  // A return inside the lambda leaves only the lambda, and Reporting then yields 0, so the case
  // without lyrics carries its 1 out through status.
  int status = 0;
  const int reported = Reporting(errors, [&] {
    const std::optional<tags::EmbeddedLyrics> lyrics = tags::ReadSongTags(ToPath(song_path)).lyrics;
    if (!lyrics) {
      status = Fail(errors, Tr(QT_TRANSLATE_NOOP("SongTags", "歌曲“%1”的标签中没有歌词")).arg(song_path));
      return;
    }
    const std::string text = lyrics::DecodeText(lyrics->bytes).utf8;
    if (out_path.isEmpty()) {
      // Written by length and with no newline added, so the output holds exactly the decoded text.
      std::fwrite(text.data(), 1, text.size(), output);
    } else {
      lyrics::WriteFileAtomically(ToPath(out_path), text);
    }
  });
  return reported != 0 ? reported : status;
}

}  // namespace app
