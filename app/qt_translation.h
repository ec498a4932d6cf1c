#pragma once

class QCoreApplication;

namespace app {

// Qt's own texts (the file dialogs, the error box's button) in Simplified
// Chinese like the rest of the window, from Qt's installed translations
// (Debian package qt6-translations-l10n). Where they are not installed those
// texts stay in English; nothing else changes.
void InstallChineseQtTranslation(QCoreApplication& application);

}  // namespace app
