#include "app/base/window_fonts.h"

#include <QStringList>

#include <algorithm>

namespace app {

// DejaVu Sans comes before the CJK faces for the Latin letters: WenQuanYi
// Micro Hei claims the pinyin vowels with a caron (ǎ ě ǐ ǒ ǔ, the third tone)
// but draws them empty. DejaVu has no Han, kana or Hangul, so those still
// come from the CJK face.
QFont WindowFont(int pixel_size) {
  QFont font;
  font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK SC"),
                    QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("WenQuanYi Zen Hei")});
  font.setPixelSize(pixel_size);
  return font;
}

QFont ScaledFont(QFont font, double factor) {
  if (font.pixelSize() > 0) {
    font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * factor)));
  } else {
    font.setPointSizeF(font.pointSizeF() * factor);
  }
  return font;
}

}  // namespace app
