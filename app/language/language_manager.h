#pragma once

#include <QString>
#include <QTranslator>

namespace app {

class Settings;

// The interface languages. Simplified Chinese is the source text, so it needs
// no translation of Tarvelo's own.
enum class Language { kSimplifiedChinese, kTraditionalChinese, kEnglish };

// The system's language as a terminal program takes it from LANG: Chinese in
// its script, anything else English.
Language SystemLanguage();

// Owns the translators: Tarvelo's (embedded under :/i18n) and Qt's own for the
// standard dialogs (from Qt's installed translations, where there are any).
// A switch reaches every widget as QEvent::LanguageChange; the date line and
// number formats follow through the default QLocale. The choice is stored.
class LanguageManager {
 public:
  // Applies the stored language; with none stored, Traditional Chinese for a
  // Taiwan, Hong Kong or Macau system, else Simplified Chinese.
  explicit LanguageManager(Settings& settings);
  // This language, stored nowhere (the command line's help).
  explicit LanguageManager(Language language);
  ~LanguageManager();
  LanguageManager(const LanguageManager&) = delete;
  LanguageManager& operator=(const LanguageManager&) = delete;

  Language Current() const { return current_; }
  void Switch(Language language);

  // "zh_CN", "zh_TW", "en": the stored name.
  static QString LocaleName(Language language);

 private:
  void Install(Language language);

  Settings* settings_ = nullptr;
  Language current_ = Language::kSimplifiedChinese;
  QTranslator app_translator_;
  QTranslator qt_translator_;
};

}  // namespace app
