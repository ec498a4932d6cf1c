#pragma once

#include <QString>

#include <array>

#include "tags/song_tags.h"

class QLineEdit;

namespace app {

class UnsavedChanges;

// The artist, title and album fields as songs fill them. A field takes the
// loaded song's tag only while it is empty or still holds what the song
// before put there, so nothing the user typed or a lyric file brought is
// replaced; the title falls back to the song's file name. Filling is no
// unsaved change of the user's work.
class SongHeaderFields {
 public:
  SongHeaderFields(QLineEdit& artist, QLineEdit& title, QLineEdit& album, UnsavedChanges& unsaved);

  void Fill(const QString& song_path, const tags::SongFields& song);

  // "周杰伦 - 晴天.live" for ".../周杰伦 - 晴天.live.wav".
  static QString TitleOf(const QString& song_path);

 private:
  std::array<QLineEdit*, 3> fields_;  // artist, title, album
  UnsavedChanges& unsaved_;
  // What the song loaded last put in each field, in the same order.
  std::array<QString, 3> filled_;
};

}  // namespace app
