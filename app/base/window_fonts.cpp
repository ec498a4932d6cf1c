#include "app/base/window_fonts.h"

#include <QStringList>

namespace app {

QFont WindowFont(int pixel_size) {
  QFont font;
  font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Noto Sans CJK SC"),
                    QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("WenQuanYi Zen Hei")});
  font.setPixelSize(pixel_size);
  return font;
}

}  // namespace app
