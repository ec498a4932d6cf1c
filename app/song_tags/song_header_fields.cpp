/*
 * Copies a loaded song's artist, title and album into three line edits while sparing text that
 * came from elsewhere. Fill compares each field with what the previous pass put there, so fields_,
 * filled_ and the new values must keep one common order.
 */
#include "app/song_tags/song_header_fields.h"

#include <QLineEdit>

#include <cstddef>

#include "app/base/qt_compat.h"
#include "app/sheet/unsaved_changes.h"

namespace app {

SongHeaderFields::SongHeaderFields(QLineEdit& artist, QLineEdit& title, QLineEdit& album,
                                   UnsavedChanges& unsaved)
    : fields_{&artist, &title, &album}, unsaved_(unsaved) {}

void SongHeaderFields::Fill(const QString& song_path, const tags::SongFields& song) {
  const QString title = song.title.empty() ? TitleOf(song_path) : ToQt(song.title);
  const std::array<QString, 3> values = {ToQt(song.artist), title, ToQt(song.album)};
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    QLineEdit& field = *fields_[i];
    // A field still holding the last song's "A" takes the new value, even an empty one; a field
    // edited to "B" stays.
    if (!field.text().isEmpty() && field.text() != filled_[i]) {
      // The user's own text: the next song must not take it for a song's either.
      filled_[i].clear();
      continue;
    }
    unsaved_.FillField(field, values[i]);
    filled_[i] = values[i];
  }
}

QString SongHeaderFields::TitleOf(const QString& song_path) {
  return ToQt(ToPath(song_path).filename().stem().string());
}

}  // namespace app
