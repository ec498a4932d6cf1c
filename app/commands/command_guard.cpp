/*
 * Runs a command and shows what it throws in an error box, worded by exception type: song and
 * romanization errors have their own texts, other standard exceptions go through the core's
 * report.
 */
#include "app/commands/command_guard.h"

#include <QCoreApplication>

#include <exception>

#include "app/language/core_text.h"
#include "app/song_tags/song_error_text.h"
#include "app/translation/translation_commands.h"
#include "lyrics/error.h"
#include "tags/song_error.h"

namespace app {

QString ErrorBoxText(const QString& message) {
  if (!message.isEmpty() && message.back() > QChar('.')) return message + '.';
  return message;
}

bool RunGuarded(Prompts& prompts, const std::function<void()>& command) {
  // Handlers are tried in order, so the specific types stay ahead of std::exception, which would
  // take them first if they derive from it.
  try {
    command();
    return true;
  } catch (const tags::SongError& error) {
    prompts.ShowError(ErrorBoxText(SongErrorText(error)));
  } catch (const romanization::Error& error) {
    prompts.ShowError(ErrorBoxText(RomanizationErrorText(error)));
  } catch (const std::exception& error) {
    prompts.ShowError(ErrorBoxText(CoreText(lyrics::ReportOf(error))));
  } catch (...) {
    prompts.ShowError(QCoreApplication::translate("CommandGuard", "未知错误。"));
  }
  return false;
}

}  // namespace app
