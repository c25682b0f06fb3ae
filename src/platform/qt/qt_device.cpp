#include "platform/qt/qt_device.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include "platform/thin_line.h"

namespace platform {
namespace {

// Widths and font sizes beyond these are drawn at these: a pen or a glyph wider than a printed page shows
// nothing more, and outlines of that size would take the painter a long time to flatten.
constexpr int MaxPenWidth = 8192;
constexpr int MaxFontPixels = 8192;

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

bool IsThin(const Pen& pen)
{
    return pen.width <= 1;
}

// Lines wider than a pixel are round at their ends and joins, as a thick pen stroke on paper. (One
// pixel wide lines are laid out pixel by pixel, see ThinLine; the painter's pen then only outlines
// rectangles.)
QPen ToQPen(const Pen& pen)
{
    const int width = std::clamp(pen.width, 1, MaxPenWidth);
    const bool thin = width == 1;
    return QPen(ToQColor(pen.colour), width, ToQtPenStyle(pen.style), thin ? Qt::FlatCap : Qt::RoundCap,
                thin ? Qt::MiterJoin : Qt::RoundJoin);
}

QPoint ToQPoint(Point point)
{
    return QPoint(point.x, point.y);
}

void ServeArialByLiberationSans()
{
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
    const double pixels = cell > 0 ? cellHeight * (reference / cell) : cellHeight;
    return std::clamp(qRound(pixels), 1, MaxFontPixels);
}

}  // namespace

QtDevice::QtDevice(QPainter& painter) : painter_(painter), presetTransform_(painter.worldTransform())
{
    ServeArialByLiberationSans();
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    painter_.setBackgroundMode(Qt::TransparentMode);
    painter_.setBrush(Qt::NoBrush);
    painter_.setPen(ToQPen(pen_));
    defaultFont_ = painter_.font();
    ascent_ = QFontMetricsF(defaultFont_, painter_.device()).ascent();
}

QtDevice::~QtDevice()
{
    painter_.restore();
}

Pen QtDevice::SelectPen(Pen pen)
{
    painter_.setPen(ToQPen(pen));
    return std::exchange(pen_, pen);
}

Brush QtDevice::SelectBrush(Brush brush)
{
    return std::exchange(brush_, brush);
}

Font QtDevice::SelectFont(Font font)
{
    QFont chosen = defaultFont_;
    if (!font.face.empty())
        chosen.setFamily(QString::fromStdString(font.face));
    chosen.setWeight(font.weight > 0 ? static_cast<QFont::Weight>(std::min(font.weight, 1000)) : QFont::Normal);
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
    painter_.setWorldTransform(mode == MappingMode::Text ? QTransform() : presetTransform_);
    return std::exchange(mode_, mode);
}

void QtDevice::Line(Point from, Point to)
{
    if (IsThin(pen_)) {
        const Point points[] = {from, to};
        DrawThin(points);
        return;
    }
    painter_.drawLine(ToQPoint(from), ToQPoint(to));
}

void QtDevice::Polyline(std::span<const Point> points)
{
    if (points.size() < 2)
        return;
    if (IsThin(pen_)) {
        DrawThin(points);
        return;
    }
    std::vector<QPoint> qtPoints;
    qtPoints.reserve(points.size());
    std::transform(points.begin(), points.end(), std::back_inserter(qtPoints), ToQPoint);
    painter_.drawPolyline(qtPoints.data(), static_cast<int>(qtPoints.size()));
}

// The pixels of each segment filled in the pen's colour: every device, a printer's and a PDF's too, gets
// exactly the pixels the line takes.
void QtDevice::DrawThin(std::span<const Point> points)
{
    ThinLine line(pen_.style, VisibleArea());
    std::vector<Rect> runs;
    for (std::size_t i = 1; i < points.size(); ++i)
        line.AddSegment(points[i - 1], points[i], runs);
    if (runs.empty())
        return;
    std::vector<QRect> rects;
    rects.reserve(runs.size());
    for (const Rect& run : runs)
        rects.emplace_back(run.left, run.top, run.right - run.left, run.bottom - run.top);
    const QPen pen = painter_.pen();
    const QBrush brush = painter_.brush();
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
    if (!invertible)
        return {};
    const QRect area = toLogical.mapRect(QRectF(0, 0, target.width(), target.height())).toAlignedRect();
    return {area.left() - 1, area.top() - 1, area.right() + 2, area.bottom() + 2};
}

void QtDevice::Rectangle(Rect rect)
{
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0)
        return;
    painter_.fillRect(QRect(rect.left, rect.top, width, height), ToQColor(brush_.colour));
    // A one pixel pen outlines a QRect one pixel beyond its width and height.
    if (pen_.style != NoPen)
        painter_.drawRect(QRect(rect.left, rect.top, width - 1, height - 1));
}

void QtDevice::Text(Point topLeft, std::string_view text)
{
    const QTransform transform = painter_.worldTransform();
    const QPen pen = painter_.pen();
    painter_.translate(topLeft.x, topLeft.y);
    if (font_.escapement % 3600 != 0)
        painter_.rotate(-font_.escapement / 10.0);
    painter_.setPen(ToQColor(textColour_));
    painter_.drawText(QPointF(0, ascent_), QString::fromUtf8(text));
    painter_.setPen(pen);
    painter_.setWorldTransform(transform);
}

}  // namespace platform
