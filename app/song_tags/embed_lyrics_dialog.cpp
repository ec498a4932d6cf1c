/*
 * Builds a dialog that shows the lyrics a song already holds and asks how to write new ones. The
 * offer fills the controls once, in the constructor. From then on a change to the language or the
 * replace box runs EnableOk, which sets the OK button from MayWrite, and WordTimed and Options
 * read the choices back from the controls.
 */
#include "app/song_tags/embed_lyrics_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "app/base/qt_compat.h"

namespace app {

EmbedLyricsDialog::EmbedLyricsDialog(const Offer& offer, QWidget* parent) : QDialog(parent) {
  setObjectName("EmbedLyricsDialog");
  setWindowTitle(tr("写入歌曲标签"));
  auto* layout = new QVBoxLayout(this);
  auto* song = new QLabel(tr("把歌词写入歌曲：%1").arg(offer.song_path), this);
  song->setWordWrap(true);
  layout->addWidget(song);
  // Only this call creates replace_. For a song without lyrics it stays null, which MayWrite takes
  // as nothing to agree to.
  if (offer.lyrics_in_song) AddExistingLyrics(*offer.lyrics_in_song);

  auto* form = new QFormLayout;
  word_timed_ = new QCheckBox(tr("保留逐字时间（行内时间标签）"), this);
  word_timed_->setObjectName("WordTimed");
  word_timed_->setEnabled(offer.sheet_has_word_times);
  form->addRow(word_timed_);
  id3v2_3_ = new QCheckBox(tr("写成 ID3v2.3（较旧的车载音响需要）"), this);
  id3v2_3_->setObjectName("Id3v23");
  id3v2_3_->setChecked(offer.options.id3v2_version == tags::Id3v2Version::k23);
  id3v2_3_->setEnabled(offer.song_has_id3v2);
  form->addRow(id3v2_3_);
  language_ = new QLineEdit(ToQt(offer.options.language), this);
  language_->setObjectName("LyricsLanguage");
  // An unfinished code such as zh can be typed but is not acceptable input, so OK stays off until
  // it reads zho; capitals are refused as they are typed.
  language_->setValidator(new QRegularExpressionValidator(QRegularExpression("[a-z]{3}"), language_));
  language_->setEnabled(offer.song_has_id3v2);
  form->addRow(tr("歌词语言（ISO 639-2，如 zho、eng）："), language_);
  layout->addLayout(form);

  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons_->button(QDialogButtonBox::Ok)->setText(tr("写入"));
  buttons_->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(language_, &QLineEdit::textChanged, this, &EmbedLyricsDialog::EnableOk);
  layout->addWidget(buttons_);
  // Comes last because it needs language_ and buttons_, and sets the button's first state, as the
  // connections report only later changes.
  EnableOk();
}

void EmbedLyricsDialog::AddExistingLyrics(const QString& lyrics) {
  // The cast relies on the constructor having installed its QVBoxLayout before this call.
  auto* layout = static_cast<QVBoxLayout*>(this->layout());
  layout->addWidget(new QLabel(tr("歌曲中已有这些歌词："), this));
  auto* text = new QPlainTextEdit(lyrics, this);
  text->setObjectName("LyricsInSong");
  text->setReadOnly(true);
  layout->addWidget(text);
  replace_ = new QCheckBox(tr("替换歌曲中已有的歌词"), this);
  replace_->setObjectName("ReplaceLyrics");
  connect(replace_, &QCheckBox::toggled, this, &EmbedLyricsDialog::EnableOk);
  layout->addWidget(replace_);
}

void EmbedLyricsDialog::EnableOk() { buttons_->button(QDialogButtonBox::Ok)->setEnabled(MayWrite()); }

bool EmbedLyricsDialog::MayWrite() const {
  return (replace_ == nullptr || replace_->isChecked()) && language_->hasAcceptableInput();
}

bool EmbedLyricsDialog::WordTimed() const { return word_timed_->isEnabled() && word_timed_->isChecked(); }

tags::EmbedOptions EmbedLyricsDialog::Options() const {
  // Starts from the defaults, not from the offer, so only the fields set below carry a choice.
  // Disabled controls are read too, and thus give back what the offer put in them.
  tags::EmbedOptions options;
  options.language = FromQt(language_->text());
  options.id3v2_version = id3v2_3_->isChecked() ? tags::Id3v2Version::k23 : tags::Id3v2Version::k24;
  return options;
}

}  // namespace app
