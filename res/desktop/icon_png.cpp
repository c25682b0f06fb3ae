// Draws an SVG icon as a square PNG, for the icon theme's folders of fixed sizes:
//
//   icon_png <icon.svg> <side in pixels> <icon.png>
//
// The icon is plain shapes, so it is drawn straight into an image, without a display or a font.
#include <cstdio>
#include <cstdlib>

#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

int main(int argc, char* argv[])
{
    const int side = argc == 4 ? std::atoi(argv[2]) : 0;
    if (side < 1 || side > 1024) {
        std::fputs("usage: icon_png <icon.svg> <side 1-1024> <icon.png>\n", stderr);
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    if (!renderer.isValid() || !image.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "icon_png: cannot draw %s as %s\n", argv[1], argv[3]);
        return 1;
    }
    return 0;
}
