#pragma once

#include <QString>

#include <vector>

#include "lyrics/inline_tags.h"
#include "lyrics/syntax_losses.h"

namespace app {

// Asks before a word-timed sheet is saved in a syntax that cannot hold every
// line exactly: which lines change, and how. losses is not empty.
QString SyntaxLossQuestion(const std::vector<lyrics::SyntaxLoss>& losses, lyrics::InlineSyntax syntax);

}  // namespace app
