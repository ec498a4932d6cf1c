#pragma once

#include <functional>
#include <string>
#include <string_view>

class QPlainTextEdit;

namespace app {

// Simplified ↔ Traditional over the sheet, one undo step: every line but the
// romanizations, which keep the kanji a user left to spell as they are. The
// marks are written again.
void ConvertKeepingRomanization(QPlainTextEdit& sheet,
                                const std::function<std::string(std::string_view)>& convert);

}  // namespace app
