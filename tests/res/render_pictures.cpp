// Renders every picture of the program to PNG files through QSvgRenderer, as the program draws them,
// so that they can be looked at:
//
//   render_pictures <folder> [scale]
//
// writes <folder>/<id>.png at the picture's pixel size times scale (1 to 8, default 1), and the
// application icon also at the sizes a desktop shows it, as 128-16.png, 128-32.png and 128-48.png.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

namespace {

bool WritePng(QSvgRenderer& renderer, QSize size, const QString& path)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image.save(path, "PNG");
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);

    const QStringList args = app.arguments();
    const int scale = args.size() > 2 ? args.at(2).toInt() : 1;
    if (args.size() < 2 || args.size() > 3 || scale < 1 || scale > 8) {
        err << "usage: render_pictures <folder> [scale 1-8]\n";
        return 2;
    }
    const QDir out(args.at(1));
    if (!out.mkpath(QStringLiteral("."))) {
        err << "cannot create " << out.path() << "\n";
        return 1;
    }

    const QDir pictures(QStringLiteral(":/pictures"));
    for (const QFileInfo& file : pictures.entryInfoList(QDir::Files, QDir::Name)) {
        QSvgRenderer renderer(file.filePath());
        const QString id = file.completeBaseName();
        bool written = renderer.isValid()
            && WritePng(renderer, renderer.defaultSize() * scale, out.filePath(id + ".png"));
        if (id == QLatin1String("128")) {
            for (int side : {16, 32, 48})
                written = written && WritePng(renderer, QSize(side, side), out.filePath(QStringLiteral("128-%1.png").arg(side)));
        }
        if (!written) {
            err << "cannot render " << file.filePath() << "\n";
            return 1;
        }
    }
    return 0;
}
