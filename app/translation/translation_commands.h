#pragma once

#include <QObject>
#include <QString>

#include <map>
#include <memory>

#include "romanization/romanization_error.h"
#include "romanization/romanizer.h"

class QPlainTextEdit;
class QStatusBar;
class QWidget;

namespace app {

class Prompts;

// Translations and romanization beside the lyrics: 编辑 → 粘贴翻译…, 删除翻译
// and 生成拼音. Each change to the sheet is one undo step and leaves every
// companion marked, so that it stays one while it has no time tag.
class TranslationCommands : public QObject {
  Q_OBJECT

 public:
  TranslationCommands(QPlainTextEdit& sheet, Prompts& prompts, QStatusBar& status_bar, QWidget* parent);
  ~TranslationCommands() override;

  void PasteTranslation();
  void RemoveTranslation();
  // Throws romanization::Error when ICU lacks a transliterator.
  void AddRomanization();

 private:
  romanization::Romanizer& RomanizerFor(romanization::ToneStyle tones);
  void ShowStatus(const QString& text);

  QPlainTextEdit& sheet_;
  Prompts& prompts_;
  QStatusBar& status_bar_;
  QWidget* parent_;
  // ICU builds its rules once per process; a Romanizer remembers its syllables.
  std::map<romanization::ToneStyle, std::unique_ptr<romanization::Romanizer>> romanizers_;
};

// The error box's words for a transliterator ICU could not make.
QString RomanizationErrorText(const romanization::Error& error);

}  // namespace app
