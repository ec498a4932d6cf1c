/*
 * Keeps the source of a translated text on the object that shows it, in one dynamic property
 * holding a map from Qt property name to source list. Both public setters go through Remember,
 * which stores the list and sets the text at once. Retranslate later rebuilds each text from its
 * stored list with the translators then installed.
 */
#include "app/language/retranslation.h"

#include <QCoreApplication>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include "app/language/core_text.h"

namespace app {
namespace {

// Per Qt property: {context, source, suffix, arguments…}.
constexpr char kSources[] = "tarvelo_translation_sources";
// The first three entries are fixed, so the suffix must be present even when empty.
// {"PlaybackStatus", "速度 %1×", "", "1.5"} gives "速度 1.5×" in the source language.
constexpr qsizetype kFirstArgument = 3;

QString TextFor(const QStringList& source) {
  const QString translated =
      QCoreApplication::translate(source.at(0).toUtf8().constData(), source.at(1).toUtf8().constData());
  return FillArguments(translated, source.mid(kFirstArgument)) + source.at(2);
}

void Remember(QObject* target, const char* property, const QStringList& source) {
  QVariantMap sources = target->property(kSources).toMap();
  sources.insert(QString::fromLatin1(property), source);
  // toMap() returned a copy, so the changed map has to be written back. A second call for the same
  // property replaces its entry, and other properties keep theirs.
  target->setProperty(kSources, sources);
  target->setProperty(property, TextFor(source));
}

void RetranslateOne(QObject* target) {
  const QVariantMap sources = target->property(kSources).toMap();
  for (auto it = sources.cbegin(); it != sources.cend(); ++it) {
    target->setProperty(it.key().toLatin1().constData(), TextFor(it.value().toStringList()));
  }
}

}  // namespace

void Translate(QObject* target, const char* property, const char* context, const char* source,
               const QString& suffix) {
  Remember(target, property, {QString::fromLatin1(context), QString::fromUtf8(source), suffix});
}

void TranslateWithArguments(QObject* target, const char* property, const char* context, const char* source,
                            const QStringList& arguments) {
  Remember(target, property, QStringList{QString::fromLatin1(context), QString::fromUtf8(source), QString()} + arguments);
}

void Retranslate(QObject* root) {
  RetranslateOne(root);
  // findChildren searches the whole tree below root, and objects with no stored sources pass
  // through unchanged.
  for (QObject* child : root->findChildren<QObject*>()) RetranslateOne(child);
}

}  // namespace app
