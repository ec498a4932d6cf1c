/*
 * Runs a command and turns what it throws into an error box, so the caller gets only true or
 * false.
 */
#include "app/command_guard.h"

#include <exception>

#include "app/qt_compat.h"

namespace app {

QString ErrorBoxText(const QString& message) {
  // "Failed" becomes "Failed."; "Failed." stays as it is.
  if (!message.isEmpty() && message.back() > QChar('.')) return message + '.';
  return message;
}

bool RunGuarded(Prompts& prompts, const std::function<void()>& command) {
  try {
    command();
    return true;
  } catch (const std::exception& error) {
    prompts.ShowError(ErrorBoxText(ToQt(error.what())));
  } catch (...) {
    prompts.ShowError(QStringLiteral("Unknown error."));
  }
  return false;
}

}  // namespace app
