#include "cli/chart_file.h"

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

void PaintOn(QPaintDevice& target, CWykres& chart)
{
    QPainter painter(&target);
    platform::QtDevice device(painter);
    chart.Paint(device, Width, Height);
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
PendingBytes Png(CWykres& chart)
{
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    PaintOn(image, chart);
    return std::async(std::launch::async, [image = std::move(image)] { return PngBytes(image); });
}

std::optional<std::string> Svg(CWykres& chart)
{
    QBuffer svg;
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize(QSize(Width, Height));
    generator.setViewBox(QRect(0, 0, Width, Height));
    generator.setResolution(96);  // the CSS pixel: a viewer shows the chart at its nominal size
    generator.setTitle(QStringLiteral("Wykres"));
    PaintOn(generator, chart);
    if (svg.data().isEmpty())
        return std::nullopt;
    return Bytes(svg.data());
}

// The PDF printer writes to a path of its own; the bytes go to the user's file through the same writer
// as every other output, which reports why a file cannot be written.
std::optional<std::string> Pdf(CWykres& chart)
{
    const QTemporaryDir folder;
    if (!folder.isValid())
        return std::nullopt;
    const QString path = folder.filePath(QStringLiteral("Wykres.pdf"));
    {
        const std::unique_ptr<platform::Printer> printer = platform::OpenPdfPrinter(path.toStdString());
        chart.Drukuj(*printer, Width, Height);
    }
    QFile pdf(path);
    if (!pdf.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = pdf.readAll();
    if (bytes.isEmpty())
        return std::nullopt;
    return Bytes(bytes);
}

}  // namespace

PendingBytes ChartFileBytes(CWykres& chart, ChartFormat format)
{
    switch (format) {
    case ChartFormat::Png:
        return Png(chart);
    case ChartFormat::Svg:
        return ReadyBytes(Svg(chart));
    case ChartFormat::Pdf:
        return ReadyBytes(Pdf(chart));
    }
    return ReadyBytes(std::nullopt);
}

}  // namespace cli
