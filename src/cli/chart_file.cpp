#include "cli/chart_file.h"

#include <cstdint>
#include <functional>
#include <memory>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <QTemporaryDir>

#include "chart/wykres.h"
#include "platform/printer.h"
#include "platform/qt/qt_device.h"
#include "platform/qt/qt_printer.h"

namespace cli {
namespace {

constexpr int Width = CWykres::NominalClientWidth;
constexpr int Height = CWykres::NominalClientHeight;

std::string Bytes(const QByteArray& bytes)
{
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void PaintOn(QPaintDevice& target, const Picture& picture)
{
    QPainter painter(&target);
    platform::QtDevice device(painter);
    picture(device, Width, Height);
}

Picture ChartPicture(CWykres& chart)
{
    return [&chart](platform::Device& device, int width, int height) { chart.Paint(device, width, height); };
}

std::optional<std::string> PngBytes(const QImage& image)
{
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    if (!image.save(&png, "PNG"))
        return std::nullopt;
    return Bytes(png.data());
}

// Compressing the image takes most of a PNG's time; it goes on while the caller draws the next chart.
PendingBytes Png(const Picture& picture)
{
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    PaintOn(image, picture);
    return std::async(std::launch::async, [image = std::move(image)] { return PngBytes(image); });
}

std::optional<std::string> Svg(const Picture& picture)
{
    QBuffer svg;
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize(QSize(Width, Height));
    generator.setViewBox(QRect(0, 0, Width, Height));
    generator.setResolution(96);  // the CSS pixel: a viewer shows the chart at its nominal size
    generator.setTitle(QStringLiteral("Wykres"));
    PaintOn(generator, picture);
    if (svg.data().isEmpty())
        return std::nullopt;
    return Bytes(svg.data());
}

// The PDF printer writes to a path of its own; the bytes go to the user's file through the same writer
// as every other output, which reports why a file cannot be written.
std::optional<std::string> Pdf(const std::function<void(platform::Printer&)>& print)
{
    const QTemporaryDir folder;
    if (!folder.isValid())
        return std::nullopt;
    const QString path = folder.filePath(QStringLiteral("Wykres.pdf"));
    {
        const std::unique_ptr<platform::Printer> printer = platform::OpenPdfPrinter(path.toStdString());
        print(*printer);
    }
    QFile pdf(path);
    if (!pdf.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = pdf.readAll();
    if (bytes.isEmpty())
        return std::nullopt;
    return Bytes(bytes);
}

// The picture across the page's printable width, in the chart's proportions.
void PrintPicture(platform::Printer& printer, const Picture& picture)
{
    const int width = printer.PageWidth();
    if (width <= 0 || printer.StartDoc("Mapa") < 0)
        return;
    printer.StartPage();
    picture(printer.device(), width, static_cast<int>(static_cast<std::int64_t>(width) * Height / Width));
    printer.EndPage();
    printer.EndDoc();
}

}  // namespace

PendingBytes ChartFileBytes(CWykres& chart, ChartFormat format)
{
    switch (format) {
    case ChartFormat::Png:
        return Png(ChartPicture(chart));
    case ChartFormat::Svg:
        return ReadyBytes(Svg(ChartPicture(chart)));
    case ChartFormat::Pdf:
        return ReadyBytes(Pdf([&chart](platform::Printer& printer) { chart.Drukuj(printer, Width, Height); }));
    }
    return ReadyBytes(std::nullopt);
}

PendingBytes PictureFileBytes(const Picture& picture, ChartFormat format)
{
    switch (format) {
    case ChartFormat::Png:
        return Png(picture);
    case ChartFormat::Svg:
        return ReadyBytes(Svg(picture));
    case ChartFormat::Pdf:
        return ReadyBytes(Pdf([&picture](platform::Printer& printer) { PrintPicture(printer, picture); }));
    }
    return ReadyBytes(std::nullopt);
}

}  // namespace cli
