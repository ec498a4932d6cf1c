#pragma once

#include <QFont>

namespace app {

// Tahoma where it is installed, else DejaVu Sans, with a CJK face (Noto Sans
// CJK SC, WenQuanYi) for the Chinese characters. Sizes in pixels.
QFont WindowFont(int pixel_size);

// The font made factor times as large, in the unit it is sized in (a font
// sized in pixels has no point size to scale).
QFont ScaledFont(QFont font, double factor);

inline constexpr int kFormFontPixels = 11;
inline constexpr int kSheetFontPixels = 12;

}  // namespace app
