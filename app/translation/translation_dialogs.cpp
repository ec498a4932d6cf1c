/*
 * Builds two modal-style forms whose answers are read straight from their widgets. Each
 * constructor lays out its controls in a column ending in the shared OK and Cancel row, and the
 * getters query the live widgets, so nothing is copied when the dialog closes. The getters work
 * only while the dialog object exists and don't tell whether OK was pressed; that is the dialog's
 * own result.
 */
#include "app/translation/translation_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace app {
namespace {

// The box is a child of dialog, which deletes it; both connections end the dialog with its
// accepted or rejected result.
QDialogButtonBox* OkCancel(QDialog& dialog) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  return buttons;
}

}  // namespace

PasteTranslationDialog::PasteTranslationDialog(QWidget* parent)
    : QDialog(parent), text_(new QPlainTextEdit(this)) {
  setObjectName("PasteTranslationDialog");
  setWindowTitle(tr("粘贴翻译"));
  auto* hint = new QLabel(tr("每行歌词一行翻译，按顺序配对；空行不计。"), this);
  hint->setWordWrap(true);
  text_->setObjectName("TranslationText");
  text_->setPlainText(QApplication::clipboard()->text());
  auto* column = new QVBoxLayout(this);
  column->addWidget(hint);
  column->addWidget(text_);
  column->addWidget(OkCancel(*this));
  resize(480, 400);
  text_->setFocus();
}

QString PasteTranslationDialog::Text() const { return text_->toPlainText(); }

RomanizationDialog::RomanizationDialog(QWidget* parent)
    : QDialog(parent),
      marks_(new QRadioButton(tr("声调符号 (nǐ hǎo)"), this)),
      numbers_(new QRadioButton(tr("声调数字 (ni3 hao3)"), this)),
      none_(new QRadioButton(tr("不标声调 (ni hao)"), this)),
      replace_(new QCheckBox(tr("重新生成已有的拼音行（会覆盖手动修改）"), this)) {
  setObjectName("RomanizationDialog");
  setWindowTitle(tr("生成拼音"));
  marks_->setObjectName("ToneMarks");
  numbers_->setObjectName("ToneNumbers");
  none_->setObjectName("NoTones");
  replace_->setObjectName("ReplaceExisting");
  // One choice is set from the start. Adding the three buttons to the group box's layout below
  // makes it their parent, and radio buttons with one parent exclude each other.
  marks_->setChecked(true);
  auto* tones = new QGroupBox(tr("声调"), this);
  auto* tone_column = new QVBoxLayout(tones);
  tone_column->addWidget(marks_);
  tone_column->addWidget(numbers_);
  tone_column->addWidget(none_);
  auto* column = new QVBoxLayout(this);
  column->addWidget(tones);
  column->addWidget(replace_);
  column->addWidget(OkCancel(*this));
}

// Marks are the fallback, so a style is returned even if no button is checked.
romanization::ToneStyle RomanizationDialog::Tones() const {
  if (numbers_->isChecked()) return romanization::ToneStyle::kNumbers;
  if (none_->isChecked()) return romanization::ToneStyle::kNone;
  return romanization::ToneStyle::kMarks;
}

bool RomanizationDialog::ReplaceExisting() const { return replace_->isChecked(); }

}  // namespace app
