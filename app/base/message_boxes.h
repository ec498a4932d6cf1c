#pragma once

#include <QString>

#include <vector>

#include "app/base/prompts.h"

class QWidget;

namespace app {

// A modal message box of the custom type: the text, no icon, the given buttons
// captioned in the interface language (是(&Y), 否(&N), 取消, 确定; "&Yes", "&No",
// "Cancel", "OK" in English); OK is the default when present, else Yes; the
// caption is the application title. Closing it answers Cancel.
Answer ShowCustomMessageBox(QWidget* parent, const QString& text,
                            const std::vector<Answer>& buttons);

// The error box: the error icon, one OK button, the application title as caption.
void ShowErrorBox(QWidget* parent, const QString& text);

}  // namespace app
