#pragma once

#include "tags/song_tags.h"

namespace app {

class Settings;

// What the user chose for lyrics written into songs, kept in the settings
// file: song_tags/lyrics_language (ISO 639-2, "zho" unless chosen) and
// song_tags/id3v2_3 (true for ID3v2.3, which older car stereos need).
class SongTagSettings {
 public:
  // The user's settings file.
  SongTagSettings();
  explicit SongTagSettings(const Settings& settings);

  tags::EmbedOptions Options() const { return options_; }
  // Kept for the next write, in this run and later ones.
  static void Keep(Settings& settings, const tags::EmbedOptions& options);

 private:
  tags::EmbedOptions options_;
};

}  // namespace app
