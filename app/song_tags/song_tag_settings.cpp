/*
 * Translates between two settings entries and the options for embedding lyrics. Reading starts
 * from the defaults of EmbedOptions and changes them only for acceptable values, while Keep writes
 * the same two keys; the key strings must agree in both places.
 */
#include "app/song_tags/song_tag_settings.h"

#include "app/base/qt_compat.h"
#include "app/base/settings.h"

namespace app {

SongTagSettings::SongTagSettings() : SongTagSettings(Settings()) {}

SongTagSettings::SongTagSettings(const Settings& settings) {
  // "eng" is taken; "en" and "ENG" are not.
  const QString language = settings.Text(QStringLiteral("song_tags/lyrics_language"));
  // A language code is three letters; anything else keeps the default.
  if (language.size() == 3 && language.isLower()) options_.language = FromQt(language);
  if (settings.Flag(QStringLiteral("song_tags/id3v2_3"), false)) {
    options_.id3v2_version = tags::Id3v2Version::k23;
  }
}

void SongTagSettings::Keep(Settings& settings, const tags::EmbedOptions& options) {
  settings.SetText(QStringLiteral("song_tags/lyrics_language"), ToQt(options.language));
  settings.SetFlag(QStringLiteral("song_tags/id3v2_3"), options.id3v2_version == tags::Id3v2Version::k23);
}

}  // namespace app
