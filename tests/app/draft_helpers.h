#pragma once

#include <QString>

#include <filesystem>
#include <vector>

#include "lyrics/draft_text.h"

class QWidget;

namespace app_test {

// Text delivered as an input method commits it, the way Chinese is typed.
void CommitText(QWidget* editor, const QString& text);

// The recovery drafts in the folder, read as the program reads them.
std::vector<lyrics::Draft> DraftsIn(const std::filesystem::path& folder);

}  // namespace app_test
