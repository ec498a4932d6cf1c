#include "app/base/window_fonts.h"

#include <QImage>
#include <QPainter>
#include <QString>

#include <gtest/gtest.h>

namespace app {
namespace {

// How many pixels a character leaves dark, drawn alone in the window's font.
int InkedPixels(const QString& character) {
  QImage image(64, 64, QImage::Format_Grayscale8);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setFont(WindowFont(32));
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, character);
  }
  int inked = 0;
  for (int y = 0; y < image.height(); ++y) {
    const uchar* row = image.constScanLine(y);
    for (int x = 0; x < image.width(); ++x) inked += row[x] < 128;
  }
  return inked;
}

// Pinyin's third tone (a caron) must show in the sheet and the karaoke view,
// and so must the Chinese, Japanese and Korean it is written under.
TEST(WindowFont, DrawsPinyinTonesAndCjkCharacters) {
  for (const QString& character : {QStringLiteral("ǎ"), QStringLiteral("ě"), QStringLiteral("ǐ"),
                                   QStringLiteral("ǒ"), QStringLiteral("ǔ"), QStringLiteral("ǚ"),
                                   QStringLiteral("ā"), QStringLiteral("我"), QStringLiteral("好"),
                                   QStringLiteral("き"), QStringLiteral("한")}) {
    EXPECT_GT(InkedPixels(character), 10) << character.toStdString();
  }
}

// The window's fonts are sized in pixels, which have no point size to scale.
TEST(ScaledFont, ScalesInTheUnitTheFontIsSizedIn) {
  EXPECT_EQ(ScaledFont(WindowFont(12), 0.75).pixelSize(), 9);
  QFont points;
  points.setPointSizeF(10);
  EXPECT_DOUBLE_EQ(ScaledFont(points, 0.75).pointSizeF(), 7.5);
  EXPECT_EQ(ScaledFont(WindowFont(1), 0.5).pixelSize(), 1);
}

}  // namespace
}  // namespace app
