/*
 * Chooses the interface language and installs the translators for it. The constructors and Switch
 * all end in Install, which sets the current language, the default QLocale and both translators
 * together, so these change as one. LocaleName gives the name used for the settings and for the
 * translation file, and FromLocaleName reverses it. The two system checks share
 * IsTraditionalChinese but treat systems that are not Chinese differently.
 */
#include "app/language/language_manager.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include <array>
#include <optional>

#include "app/base/settings.h"

namespace app {
namespace {

// FromLocaleName searches this list, so a language left out of it could be stored but not restored
// at the next start.
constexpr std::array kLanguages = {Language::kSimplifiedChinese, Language::kTraditionalChinese,
                                   Language::kEnglish};

// Needs an exact match with LocaleName: "zh_TW" is found, while an empty or unknown name such as
// "zh" gives nullopt, and the constructor falls back to WindowDefault.
std::optional<Language> FromLocaleName(const QString& name) {
  for (const Language language : kLanguages) {
    if (LanguageManager::LocaleName(language) == name) return language;
  }
  return std::nullopt;
}

bool IsTraditionalChinese(const QLocale& locale) {
  // Either sign is enough: the script, or one of the three territories where the script is not
  // given as Traditional.
  return locale.language() == QLocale::Chinese &&
         (locale.script() == QLocale::TraditionalChineseScript || locale.territory() == QLocale::Taiwan ||
          locale.territory() == QLocale::HongKong || locale.territory() == QLocale::Macao);
}

// The window speaks Chinese unless told otherwise.
Language WindowDefault() {
  return IsTraditionalChinese(QLocale::system()) ? Language::kTraditionalChinese : Language::kSimplifiedChinese;
}

// The locale behind dates and Qt's own dialogs.
QLocale LocaleOf(Language language) {
  switch (language) {
    case Language::kSimplifiedChinese: return QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
    case Language::kTraditionalChinese: return QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan);
    case Language::kEnglish: return QLocale(QLocale::English, QLocale::UnitedStates);
  }
  return QLocale::c();
}

}  // namespace

Language SystemLanguage() {
  const QLocale system = QLocale::system();
  if (system.language() != QLocale::Chinese) return Language::kEnglish;
  return IsTraditionalChinese(system) ? Language::kTraditionalChinese : Language::kSimplifiedChinese;
}

LanguageManager::LanguageManager(Settings& settings) : settings_(&settings) {
  // A fallback language is installed but not written to the settings, so it keeps following the
  // system until the user chooses one.
  Install(FromLocaleName(settings.Language()).value_or(WindowDefault()));
}

LanguageManager::LanguageManager(Language language) { Install(language); }

LanguageManager::~LanguageManager() {
  QCoreApplication::removeTranslator(&app_translator_);
  QCoreApplication::removeTranslator(&qt_translator_);
}

QString LanguageManager::LocaleName(Language language) {
  switch (language) {
    case Language::kSimplifiedChinese: return QStringLiteral("zh_CN");
    case Language::kTraditionalChinese: return QStringLiteral("zh_TW");
    case Language::kEnglish: return QStringLiteral("en");
  }
  return {};
}

void LanguageManager::Switch(Language language) {
  // Stored even when the language is already current, so choosing the one that was a mere default
  // makes it a lasting choice.
  if (settings_ != nullptr) settings_->SetLanguage(LocaleName(language));
  if (language != current_) Install(language);
}

// A translator that finds no file stays empty and translates nothing: Qt's
// dialogs then speak English, and nothing else changes.
void LanguageManager::Install(Language language) {
  current_ = language;
  // Both come out before either goes in, because Qt asks the most recently installed translator
  // first and the order below must hold after every switch.
  QCoreApplication::removeTranslator(&app_translator_);
  QCoreApplication::removeTranslator(&qt_translator_);
  const QLocale locale = LocaleOf(language);
  // Set before the new translators are installed, so that code answering their LanguageChange
  // event already formats with the new locale.
  QLocale::setDefault(locale);
  if (qt_translator_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&qt_translator_);
  }
  // Installed last, so it is asked first: it words some of Qt's texts anew
  // (key_names.cpp).
  if (language != Language::kSimplifiedChinese &&
      app_translator_.load(QStringLiteral(":/i18n/tarvelo_") + LocaleName(language))) {
    QCoreApplication::installTranslator(&app_translator_);
  }
}

}  // namespace app
