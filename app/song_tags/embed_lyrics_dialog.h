#pragma once

#include <QDialog>

#include <optional>

#include "tags/song_tags.h"

class QCheckBox;
class QDialogButtonBox;
class QLineEdit;

namespace app {

// 写入歌曲标签…: what is about to go into the song and how. Lyrics the song
// holds already are shown, and OK stays off until the user agrees to replace
// them.
class EmbedLyricsDialog : public QDialog {
  Q_OBJECT

 public:
  struct Offer {
    QString song_path;
    std::optional<QString> lyrics_in_song;  // decoded
    bool sheet_has_word_times = false;
    bool song_has_id3v2 = false;
    tags::EmbedOptions options;
  };

  EmbedLyricsDialog(const Offer& offer, QWidget* parent);

  // Inline word times kept (only offered when the sheet has them).
  bool WordTimed() const;
  tags::EmbedOptions Options() const;
  // The choices allow writing: any lyrics in the song may be replaced and the
  // language is a code.
  bool MayWrite() const;

 private:
  void AddExistingLyrics(const QString& lyrics);
  void EnableOk();

  QCheckBox* replace_ = nullptr;
  QCheckBox* word_timed_ = nullptr;
  QCheckBox* id3v2_3_ = nullptr;
  QLineEdit* language_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
};

}  // namespace app
