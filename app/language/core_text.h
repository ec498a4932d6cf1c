#pragma once

#include <QString>
#include <QStringList>

#include <string>

namespace app {

// Texts made in lyrics/ and playback/ (errors, the transport's captions, the
// status texts) are Simplified Chinese std::string, free of Qt. The window
// shows them through here: each is matched against the table of their source
// patterns in core_text.cpp ("无法载入“%1”：%2") and translated in the context
// "CoreText", its arguments in turn. A text not in the table shows as it is.
QString TranslateCoreText(const std::string& text);
QString TranslateCoreText(const QString& text);

// A translated pattern with %1… filled from arguments, taken as they are; a
// translation may put them in another order. A %n without its argument stays.
QString FillArguments(const QString& pattern, const QStringList& arguments);

}  // namespace app
