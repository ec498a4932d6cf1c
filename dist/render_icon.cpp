// Renders the application icon's SVG to a square PNG at build time:
// render_icon <in.svg> <pixels> <out.png>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::fputs("usage: render_icon <in.svg> <pixels> <out.png>\n", stderr);
    return EXIT_FAILURE;
  }
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  const int pixels = std::atoi(argv[2]);
  if (!svg.isValid() || pixels <= 0) {
    std::fprintf(stderr, "render_icon: cannot render %s\n", argv[1]);
    return EXIT_FAILURE;
  }
  QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  svg.render(&painter);
  painter.end();
  return image.save(QString::fromLocal8Bit(argv[3])) ? EXIT_SUCCESS : EXIT_FAILURE;
}
