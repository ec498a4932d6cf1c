/*
 * Moves lyrics and header fields between a song's tags and the sheet, which is reached only
 * through the callbacks in Sheet. Opening a song and reading on request both end in
 * LoadSongLyrics, but opening touches only an empty sheet while the request asks before replacing
 * a filled one. Embedding reads the song's present tags, runs the dialog, settles differing header
 * fields in FieldsToWrite and writes last, so cancelling at either question leaves the song
 * unchanged.
 */
#include "app/song_tags/song_tag_commands.h"

#include <QStatusBar>
#include <QStringList>

#include <algorithm>
#include <array>
#include <tuple>

#include "app/base/prompts.h"
#include "app/base/status_note.h"
#include "app/base/qt_compat.h"
#include "app/song_tags/embed_lyrics_dialog.h"
#include "app/song_tags/song_error_text.h"
#include "app/song_tags/song_tag_settings.h"
#include "lyrics/inline_tags.h"
#include "lyrics/text_encoding.h"
#include "tags/song_error.h"
#include "tags/song_format.h"
#include "tags/song_tags.h"

namespace app {
namespace {

// The names taggers show for where the lyrics were.
QString SourceName(tags::LyricsSource source) {
  switch (source) {
    case tags::LyricsSource::kId3v2Synced: return QStringLiteral("ID3v2 SYLT");
    case tags::LyricsSource::kId3v2Unsynced: return QStringLiteral("ID3v2 USLT");
    case tags::LyricsSource::kVorbisComment: return QStringLiteral("Vorbis LYRICS");
    case tags::LyricsSource::kMp4Item: return QStringLiteral("MP4 ©lyr");
    case tags::LyricsSource::kAsfAttribute: return QStringLiteral("WM/Lyrics");
    case tags::LyricsSource::kApeItem: return QStringLiteral("APEv2 LYRICS");
  }
  // Reached only by a value outside the enumerators above; the result is then an empty name.
  return {};
}

}  // namespace

SongTagCommands::SongTagCommands(SongHeaderFields fields, Sheet sheet, Prompts& prompts, Settings& settings,
                                 QStatusBar& status_bar, QWidget* parent)
    : QObject(parent),
      fields_(std::move(fields)),
      sheet_(std::move(sheet)),
      prompts_(prompts),
      settings_(settings),
      status_bar_(status_bar),
      parent_(parent) {}

// A format without tags Tarvelo knows (MIDI) is no failure: it has none.
void SongTagCommands::SongOpened(const QString& song_path) {
  // Declared outside the try because it is used after a failed read too: it is then still empty,
  // so the title comes from the file name and no lyrics load.
  tags::SongTags song;
  try {
    song = tags::ReadSongTags(ToPath(song_path));
  } catch (const tags::SongError& e) {
    if (e.code() != tags::SongErrorCode::kUnsupportedFormat) status_bar_.showMessage(SongErrorText(e), kNoteMs);
  }
  fields_.Fill(song_path, song.fields);
  if (song.lyrics && sheet_.empty()) LoadSongLyrics(song_path, *song.lyrics);
}

void SongTagCommands::ReadEmbeddedLyrics(const QString& song_path) {
  if (song_path.isEmpty()) return prompts_.Inform(tr("请先载入歌曲。"));
  // Unlike in SongOpened, a failed read is not caught here: the user asked for it, so the error
  // goes on to the caller.
  const std::optional<tags::EmbeddedLyrics> lyrics = tags::ReadSongTags(ToPath(song_path)).lyrics;
  if (!lyrics) return prompts_.Inform(tr("歌曲“%1”的标签中没有歌词。").arg(song_path));
  // An empty sheet has nothing to lose, so may_replace puts its question only when there are
  // lines.
  if (!sheet_.empty() && !sheet_.may_replace()) return;
  LoadSongLyrics(song_path, *lyrics);
}

void SongTagCommands::LoadSongLyrics(const QString& song_path, const tags::EmbeddedLyrics& embedded) {
  sheet_.load(lyrics::ParseLyrics(embedded.bytes));
  status_bar_.showMessage(tr("歌词来自歌曲的标签（%1）：%2").arg(SourceName(embedded.source), song_path), kNoteMs);
}

void SongTagCommands::EmbedLyrics(const QString& song_path) {
  if (song_path.isEmpty()) return prompts_.Inform(tr("请先载入歌曲。"));
  if (sheet_.empty()) return prompts_.Inform(tr("歌词为空，没有可写入歌曲的内容。"));
  const std::filesystem::path path = ToPath(song_path);
  const std::optional<tags::SongFormat> format = tags::SongFormatOf(path);
  // Thrown before the dialog opens, so the user makes no choices for a song that cannot take
  // lyrics.
  if (!format) throw tags::SongError(tags::SongErrorCode::kUnsupportedFormat, path);
  const tags::SongTags song = tags::ReadSongTags(path);
  // A local copy, because inline tags may be stripped from it below while the sheet keeps its own
  // lines.
  lyrics::SheetLines lines = sheet_.lines();

  EmbedLyricsDialog::Offer offer{song_path, std::nullopt, lyrics::DetectInlineSyntax(lines).has_value(),
                                 tags::HasTimedLyricsFrame(*format), SongTagSettings(settings_).Options()};
  // With no lyrics in the song, offer.lyrics_in_song stays nullopt, which the dialog can tell
  // apart from lyrics that are present.
  if (song.lyrics) offer.lyrics_in_song = ToQt(lyrics::DecodeText(song.lyrics->bytes).utf8);
  EmbedLyricsDialog dialog(offer, parent_);
  if (!prompts_.Run(dialog) || !dialog.MayWrite()) return;
  // Kept as soon as the dialog is accepted, so the chosen options are remembered even if the
  // header question below is cancelled.
  SongTagSettings::Keep(settings_, dialog.Options());
  const std::optional<tags::SongFields> fields = FieldsToWrite(song.fields);
  if (!fields) return;

  if (!dialog.WordTimed()) std::transform(lines.begin(), lines.end(), lines.begin(), lyrics::WithoutInlineTags);
  // The LRC text carries the sheet's whole header, even where the user chose to keep the song's
  // own tag fields.
  tags::EmbedLyrics(path, {lyrics::LrcText(sheet_.header(), lines, std::nullopt), *fields}, dialog.Options());
  status_bar_.showMessage(tr("歌词已写入歌曲：%1").arg(song_path), kNoteMs);
}

// A field left empty in the result means no change. For a song titled "A" and a sheet titled "B",
// yes gives "B", no gives "" and cancel gives nullopt.
std::optional<tags::SongFields> SongTagCommands::FieldsToWrite(const tags::SongFields& song) {
  const lyrics::LrcHeader header = sheet_.header();
  tags::SongFields fields;
  // Each row ties a label to the song's value, the sheet's value and the slot for the result, so
  // both loops treat the three fields alike. The pointers lead into song, header and fields, which
  // all outlive the array.
  const std::array<std::tuple<const char*, const std::string*, const std::string*, std::string*>, 3> rows = {{
      {QT_TR_NOOP("标题"), &song.title, &header.title, &fields.title},
      {QT_TR_NOOP("歌手"), &song.artist, &header.artist, &fields.artist},
      {QT_TR_NOOP("专辑"), &song.album, &header.album, &fields.album}}};
  QStringList differing;
  for (const auto& [name, in_song, in_sheet, to_write] : rows) {
    // An empty sheet field must not blank the song's, and an equal one needs neither a write nor a
    // question.
    if (in_sheet->empty() || *in_sheet == *in_song) continue;
    if (!in_song->empty()) differing << tr("%1：“%2” → “%3”").arg(tr(name), ToQt(*in_song), ToQt(*in_sheet));
    *to_write = *in_sheet;
  }
  // Filling fields the song lacks replaces nothing, so it needs no consent.
  if (differing.isEmpty()) return fields;
  switch (prompts_.Ask(tr("歌曲的标签中已有不同的内容：\n%1\n要换成歌词中的吗？选“否”保留歌曲中的。")
                           .arg(differing.join(QLatin1Char('\n'))),
                       {Answer::kYes, Answer::kNo, Answer::kCancel})) {
    case Answer::kYes: return fields;
    case Answer::kNo: break;
    default: return std::nullopt;
  }
  // Only the fields the song lacks.
  for (const auto& [name, in_song, in_sheet, to_write] : rows) {
    // Takes back what the first loop put in for fields the song already has; those filling a gap
    // remain.
    if (!in_song->empty()) to_write->clear();
  }
  return fields;
}

}  // namespace app
