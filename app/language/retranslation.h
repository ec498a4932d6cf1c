#pragma once

#include <QString>
#include <QStringList>

class QObject;

namespace app {

// A widget or action keeps the source of each translated text it shows, so
// the whole window can be shown in another language at once:
//
//   Translate(action, "text", "TForm1", QT_TR_NOOP("新建"));
//   Translate(button, "toolTip", "TForm1", QT_TR_NOOP("载入歌词"), " (Ctrl+O)");
//
// sets the Qt property now, and Retranslate(window) sets it again from the
// source after a QEvent::LanguageChange. suffix follows the translation as it
// is (a shortcut, say).
void Translate(QObject* target, const char* property, const char* context, const char* source,
               const QString& suffix = {});

// The same for a text with %1… filled from arguments, which stay as they are:
//
//   TranslateWithArguments(label, "text", "PlaybackStatus", QT_TRANSLATE_NOOP("PlaybackStatus", "速度 %1×"), {"1.5"});
void TranslateWithArguments(QObject* target, const char* property, const char* context, const char* source,
                            const QStringList& arguments);

// Every object under root (and root) shows its texts in the current language.
void Retranslate(QObject* root);

}  // namespace app
