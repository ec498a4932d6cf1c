#pragma once

#include <QDialog>
#include <QString>

#include "romanization/romanizer.h"

class QCheckBox;
class QPlainTextEdit;
class QRadioButton;

namespace app {

// 编辑 → 粘贴翻译…: a box to paste the translated lines into, filled from the
// clipboard.
class PasteTranslationDialog : public QDialog {
  Q_OBJECT

 public:
  explicit PasteTranslationDialog(QWidget* parent);

  QString Text() const;

 private:
  QPlainTextEdit* text_;
};

// 编辑 → 生成拼音: how tones are written, and whether romanization lines there
// already (perhaps corrected by hand) are written anew.
class RomanizationDialog : public QDialog {
  Q_OBJECT

 public:
  explicit RomanizationDialog(QWidget* parent);

  romanization::ToneStyle Tones() const;
  bool ReplaceExisting() const;

 private:
  QRadioButton* marks_;
  QRadioButton* numbers_;
  QRadioButton* none_;
  QCheckBox* replace_;
};

}  // namespace app
