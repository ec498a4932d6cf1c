#pragma once

#include <vector>

#include "lyrics/line_pairs.h"

class QListWidget;

namespace app {

// The preview list, one item per line: translations and romanizations in a
// smaller, lighter font under their line, or hidden when not shown.
void ShowCompanionItems(QListWidget& list, const std::vector<lyrics::LineRole>& roles, bool shown);

}  // namespace app
