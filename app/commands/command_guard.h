#pragma once

#include <QString>

#include <functional>

#include "app/base/prompts.h"

namespace app {

// The error box's text: the message with a full stop appended when its last
// character sorts after ".".
QString ErrorBoxText(const QString& message);

// Runs one command. An exception leaving it is shown in the error box and goes
// no further; what the command had done stays done. Returns false when it threw.
// Every handler runs through here: an exception must never cross a Qt slot.
bool RunGuarded(Prompts& prompts, const std::function<void()>& command);

}  // namespace app
