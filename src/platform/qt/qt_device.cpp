/*
 * Carries out drawing calls on a QPainter that the caller owns and that must outlive the device.
 * Pen, brush and text colour are just remembered until a shape or text needs them, while font and
 * mapping mode change the painter at once. Polylines become filled rectangles from PolylinePixels,
 * or a stroke when a wide pen meets an engine that is not raster. The destructor undoes the
 * painter changes made since construction.
 */
#include "platform/qt/qt_device.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>

#include "platform/font_limits.h"
#include "platform/pen_pixels.h"

namespace platform {
namespace {

// Red is in the lowest byte, then green, then blue: 0x102030 gives red 48, green 32 and blue 16.
QColor ToQColor(Colour colour)
{
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>(colour >> 8 & 0xFF),
                  static_cast<int>(colour >> 16 & 0xFF));
}

Qt::PenStyle ToQtPenStyle(int style)
{
    switch (style) {
    case DashPen: return Qt::DashLine;
    case DotPen: return Qt::DotLine;
    case DashDotPen: return Qt::DashDotLine;
    case DashDotDotPen: return Qt::DashDotDotLine;
    case NoPen: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

// A wide line on a vector device is a stroke, round at its ends and joins as the pixels' brush is.
QPen ToQPen(const Pen& pen)
{
    return QPen(ToQColor(pen.colour), std::clamp(pen.width, 1, MaxPenWidth), ToQtPenStyle(pen.style), Qt::RoundCap,
                Qt::RoundJoin);
}

void ServeArialByLiberationSans()
{
    // The static's initialiser runs once per process, however many devices are made.
    static const bool done = [] {
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        return true;
    }();
    (void)done;
}

// The pixel size whose ascent plus descent comes nearest to `cellHeight`, measured on a large size so
// that the rounding of small sizes does not enter.
int PixelSizeForCellHeight(QFont font, int cellHeight)
{
    constexpr int reference = 1000;
    font.setPixelSize(reference);
    const QFontMetricsF metrics(font);
    const double cell = metrics.ascent() + metrics.descent();
    // Scales in proportion: if 1000 pixels give a cell of 1250, a cell of 25 needs 20 pixels. A
    // font without usable metrics takes the cell height itself.
    const double pixels = cell > 0 ? cellHeight * (reference / cell) : cellHeight;
    return LimitedFontPixels(pixels);
}

}  // namespace

QtDevice::QtDevice(QPainter& painter)
    : painter_(painter),
      presetTransform_(painter.worldTransform()),
      paintsPixels_(painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster)
{
    ServeArialByLiberationSans();
    // Saved before the first change, so that the destructor's restore() brings back the caller's
    // hints, brush, font and transform.
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    painter_.setBackgroundMode(Qt::TransparentMode);
    painter_.setBrush(Qt::NoBrush);
    defaultFont_ = painter_.font();
    ascent_ = QFontMetricsF(defaultFont_, painter_.device()).ascent();
}

QtDevice::~QtDevice()
{
    painter_.restore();
}

Pen QtDevice::SelectPen(Pen pen)
{
    return std::exchange(pen_, pen);
}

Brush QtDevice::SelectBrush(Brush brush)
{
    return std::exchange(brush_, brush);
}

Font QtDevice::SelectFont(Font font)
{
    // Starts from the painter's original font, not the last one selected, so an empty face or a
    // height of 0 means the default.
    QFont chosen = defaultFont_;
    if (!font.face.empty())
        chosen.setFamily(QString::fromStdString(font.face));
    chosen.setWeight(static_cast<QFont::Weight>(LimitedFontWeight(font.weight)));
    // Comes after family and weight, because the measurement uses the font as chosen so far.
    if (font.height > 0)
        chosen.setPixelSize(PixelSizeForCellHeight(chosen, font.height));
    painter_.setFont(chosen);
    ascent_ = QFontMetricsF(chosen, painter_.device()).ascent();
    return std::exchange(font_, std::move(font));
}

Colour QtDevice::SetTextColour(Colour colour)
{
    return std::exchange(textColour_, colour);
}

MappingMode QtDevice::SetMappingMode(MappingMode mode)
{
    // Text mode drops the transform the painter came with; another mode puts it back.
    painter_.setWorldTransform(mode == MappingMode::Text ? QTransform() : presetTransform_);
    return std::exchange(mode_, mode);
}

void QtDevice::Line(Point from, Point to)
{
    const Point points[] = {from, to};
    Polyline(points);
}

// A line one pixel wide is its pixels on every device, a printer's and a PDF's too; a wider one is its
// pixels on an image or a window, and a stroke an SVG, PDF or printer can scale.
void QtDevice::Polyline(std::span<const Point> points)
{
    if (points.size() < 2)
        return;
    if (pen_.width > 1 && !paintsPixels_) {
        std::vector<QPoint> corners;
        corners.reserve(points.size());
        for (const Point& point : points)
            corners.emplace_back(point.x, point.y);
        const QPen pen = painter_.pen();
        painter_.setPen(ToQPen(pen_));
        painter_.drawPolyline(corners.data(), static_cast<int>(corners.size()));
        painter_.setPen(pen);
        return;
    }
    const std::vector<Rect> runs = PolylinePixels(pen_, VisibleArea(), points);
    if (runs.empty())
        return;
    std::vector<QRect> rects;
    rects.reserve(runs.size());
    for (const Rect& run : runs)
        rects.emplace_back(run.left, run.top, run.right - run.left, run.bottom - run.top);
    const QPen pen = painter_.pen();
    const QBrush brush = painter_.brush();
    // With a pen set, drawRects() would also outline the runs and widen them by a pixel.
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(ToQColor(pen_.colour));
    painter_.drawRects(rects.data(), static_cast<int>(rects.size()));
    painter_.setBrush(brush);
    painter_.setPen(pen);
}

// The device's pixels in the current mapping, and one more on every side.
Rect QtDevice::VisibleArea() const
{
    const QPaintDevice& target = *painter_.device();
    bool invertible = false;
    const QTransform toLogical = painter_.worldTransform().inverted(&invertible);
    // Without an inverse, as at a scale of 0, the device's area cannot be expressed in logical
    // units.
    if (!invertible)
        return {};
    const QRect area = toLogical.mapRect(QRectF(0, 0, target.width(), target.height())).toAlignedRect();
    // QRect's right() and bottom() are the last pixel inside, Rect's lie one past it, so + 2 is
    // that step plus the margin: 100 pixels at scale 1 give -1 to 101.
    return {area.left() - 1, area.top() - 1, area.right() + 2, area.bottom() + 2};
}

void QtDevice::Rectangle(Rect rect)
{
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0)
        return;
    painter_.fillRect(QRect(rect.left, rect.top, width, height), ToQColor(brush_.colour));
    // The outline comes after the fill, which would otherwise cover it.
    Polyline(OutlineCorners(rect));
}

void QtDevice::Text(Point topLeft, std::string_view text)
{
    const QTransform transform = painter_.worldTransform();
    const QPen pen = painter_.pen();
    // Moving the origin to `topLeft` first makes the text turn about that corner.
    painter_.translate(topLeft.x, topLeft.y);
    // Escapement is in tenths of a degree counter-clockwise, while rotate() turns clockwise: 900
    // becomes -90 and the text runs upwards. Full turns need no rotation.
    if (font_.escapement % 3600 != 0)
        painter_.rotate(-font_.escapement / 10.0);
    painter_.setPen(ToQColor(textColour_));
    // drawText() places the baseline, so the ascent moves the text down until its top meets the
    // origin.
    painter_.drawText(QPointF(0, ascent_), QString::fromUtf8(text));
    painter_.setPen(pen);
    // Keeps this call's shift and rotation from adding to the next one's.
    painter_.setWorldTransform(transform);
}

}  // namespace platform
