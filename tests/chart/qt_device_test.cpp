#include "platform/qt/qt_device.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include <QBuffer>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QWidget>

#include <gtest/gtest.h>

#include "chart/wykres.h"
#include "example_charts.h"
#include "platform/window.h"

namespace {

using platform::Point;
using platform::QtDevice;

const QRgb White = qRgb(255, 255, 255);

QImage WhiteImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(White);
    return image;
}

using Pixels = std::set<std::pair<int, int>>;

// The pixels that are not white.
Pixels Painted(const QImage& image)
{
    Pixels painted;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != White)
                painted.insert({x, y});
    return painted;
}

// What `draw` paints on a white image through the device.
QImage Drawn(const std::function<void(platform::Device&)>& draw, int width = 490, int height = 350)
{
    QImage image = WhiteImage(width, height);
    QPainter painter(&image);
    QtDevice device(painter);
    draw(device);
    return image;
}

// What `draw` paints through the device into an SVG of the given size.
QByteArray DrawnSvg(const std::function<void(platform::Device&)>& draw, int width, int height)
{
    QBuffer svg;
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize(QSize(width, height));
    generator.setViewBox(QRect(0, 0, width, height));
    {
        QPainter painter(&generator);
        QtDevice device(painter);
        draw(device);
    }
    return svg.data();
}

// A line in pen `pen`, drawn with Line() or as a polyline of its two points.
Pixels LinePixels(Point from, Point to, platform::Pen pen = {platform::SolidPen, 1, 0}, bool polyline = false)
{
    return Painted(Drawn([&](platform::Device& device) {
        platform::PenScope scope(device, pen);
        const Point points[] = {from, to};
        if (polyline)
            device.Polyline(points);
        else
            device.Line(from, to);
    }));
}

Pixels Without(Pixels pixels, Point point)
{
    pixels.erase({point.x, point.y});
    return pixels;
}

bool Has(const Pixels& pixels, Point point)
{
    return pixels.contains({point.x, point.y});
}

// The smallest rectangle holding every pixel that is not white.
QRect Ink(const QImage& image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != White)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

TEST(QtDevice, PaintsTheWorkedExampleWithAxesOnTheirPixels)
{
    CWykres chart;
    SetUpExerciseChart(chart, 7.0);
    AddTwoProfiles(chart);
    QImage image = WhiteImage(490, 350);
    {
        QPainter painter(&image);
        QtDevice device(painter);
        chart.Paint(device, 490, 350);
    }
    const QRgb blue = qRgb(0, 0, 255);
    const QRgb background = qRgb(255, 255, 230);
    EXPECT_EQ(image.pixel(100, 340), blue);  // the x axis on the plot's bottom edge
    EXPECT_EQ(image.pixel(244, 150), blue);  // the y axis on column 244
    EXPECT_EQ(image.pixel(100, 339), background);
    EXPECT_EQ(image.pixel(245, 150), background);
    EXPECT_EQ(image.pixel(3, 3), background);
    EXPECT_EQ(image.pixel(0, 0), background);
    EXPECT_EQ(image.pixel(489, 349), background);

    // The x axis runs from (10, 340) to px(51) = 478, which it leaves out; the arrowhead's strokes start
    // there, so they draw its tip, and end at (473, 338) and (473, 342), which they leave out.
    EXPECT_EQ(image.pixel(10, 340), blue);
    EXPECT_EQ(image.pixel(478, 340), blue);
    EXPECT_EQ(image.pixel(477, 340), blue);
    EXPECT_EQ(image.pixel(474, 338), blue);
    EXPECT_EQ(image.pixel(473, 338), background);
    EXPECT_EQ(image.pixel(479, 340), background);
    // The y axis runs up from py(0) = 340, which it draws, to py(7) = 10; the arrowhead draws the tip
    // and leaves out (242, 15) and (246, 15).
    EXPECT_EQ(image.pixel(244, 340), blue);
    EXPECT_EQ(image.pixel(244, 10), blue);
    EXPECT_EQ(image.pixel(244, 9), background);
    EXPECT_EQ(image.pixel(243, 12), blue);
    EXPECT_EQ(image.pixel(242, 15), background);
    EXPECT_EQ(image.pixel(246, 15), background);
}

// From (30, 30) in the eight directions, none at 45°, so that the pixels between depend on rounding.
const std::pair<const char*, Point> Directions[] = {
    {"east", {42, 30}}, {"south-east", {42, 35}}, {"south", {30, 39}}, {"south-west", {25, 42}},
    {"west", {18, 30}}, {"north-west", {18, 25}}, {"north", {30, 21}}, {"north-east", {35, 18}},
};

TEST(QtDevice, LinesInEveryDirectionDrawTheirStartPixelButNotTheirEndPixel)
{
    const Point from{30, 30};
    for (const auto& [direction, to] : Directions) {
        SCOPED_TRACE(direction);
        const Pixels line = LinePixels(from, to);
        const Pixels back = LinePixels(to, from);
        EXPECT_TRUE(Has(line, from));
        EXPECT_FALSE(Has(line, to));
        // One pixel for each column (or row) crossed, the same ones between the ends whichever way the
        // line is drawn.
        EXPECT_EQ(line.size(), static_cast<std::size_t>(std::max(std::abs(to.x - from.x), std::abs(to.y - from.y))));
        EXPECT_EQ(Without(line, from), Without(back, to));
        EXPECT_EQ(LinePixels(from, to, {platform::SolidPen, 1, 0}, true), line) << "a polyline of one segment";
        // A wider pen covers both ends with its round caps, the same whichever way it is drawn.
        const platform::Pen wide{platform::SolidPen, 3, 0};
        EXPECT_EQ(LinePixels(from, to, wide), LinePixels(to, from, wide));
    }
}

// The arrowhead's upper stroke in the worked example, both ways; and a line of ties at half a pixel, which
// go to the larger coordinate.
TEST(QtDevice, ALineTakesTheNearestPixelOfEachColumn)
{
    EXPECT_EQ(LinePixels({473, 338}, {478, 340}),
              (Pixels{{473, 338}, {474, 338}, {475, 339}, {476, 339}, {477, 340}}));
    EXPECT_EQ(LinePixels({478, 340}, {473, 338}),
              (Pixels{{474, 338}, {475, 339}, {476, 339}, {477, 340}, {478, 340}}));
    EXPECT_EQ(LinePixels({0, 0}, {4, 2}), (Pixels{{0, 0}, {1, 1}, {2, 1}, {3, 2}}));
    EXPECT_EQ(LinePixels({4, 2}, {0, 0}), (Pixels{{4, 2}, {3, 2}, {2, 1}, {1, 1}}));
}

// A polyline that turns back on itself: each point starts the next segment, the last is left out.
TEST(QtDevice, APolylineThatTurnsBackDrawsEachPointOnceAndLeavesOutTheLast)
{
    const auto polyline = [](std::vector<Point> points, int style) {
        return Painted(Drawn([&](platform::Device& device) {
            platform::PenScope pen(device, {style, 1, 0});
            device.Polyline(points);
        }));
    };
    Pixels row;
    for (int x = 7; x <= 20; ++x)
        row.insert({x, 5});
    EXPECT_EQ(polyline({{10, 5}, {20, 5}, {6, 5}}, platform::SolidPen), row);
    Pixels column;
    for (int y = 3; y <= 12; ++y)
        column.insert({3, y});
    EXPECT_EQ(polyline({{3, 4}, {3, 12}, {3, 2}}, platform::SolidPen), column);
    // The dots run on from one segment into the next: one pixel on, two off, from the first point.
    EXPECT_EQ(polyline({{10, 5}, {20, 5}, {6, 5}}, platform::DotPen),
              (Pixels{{10, 5}, {13, 5}, {16, 5}, {19, 5}, {18, 5}, {15, 5}, {12, 5}, {9, 5}}));
}

TEST(QtDevice, APatternStartsAtTheLinesStartInEitherDirection)
{
    const platform::Pen dotted{platform::DotPen, 1, 0};
    EXPECT_EQ(LinePixels({5, 20}, {5, 2}, dotted), (Pixels{{5, 20}, {5, 17}, {5, 14}, {5, 11}, {5, 8}, {5, 5}}));
    EXPECT_EQ(LinePixels({5, 2}, {5, 20}, dotted), (Pixels{{5, 2}, {5, 5}, {5, 8}, {5, 11}, {5, 14}, {5, 17}}));
    const platform::Pen dashed{platform::DashPen, 1, 0};
    EXPECT_EQ(LinePixels({20, 3}, {8, 3}, dashed),
              (Pixels{{20, 3}, {19, 3}, {18, 3}, {17, 3}, {14, 3}, {13, 3}, {12, 3}, {11, 3}}));
}

// An SVG shows the lines on the pixels an image gets.
TEST(QtDevice, AnSvgHoldsTheSamePixelsAsAnImage)
{
    const auto draw = [](platform::Device& device) {
        {
            platform::PenScope pen(device, {platform::SolidPen, 1, platform::Rgb(0, 0, 255)});
            for (const auto& [direction, to] : Directions)
                device.Line({30, 30}, to);
        }
        platform::PenScope pen(device, {platform::DashDotPen, 1, platform::Rgb(255, 0, 0)});
        const Point turning[] = {{2, 50}, {55, 57}, {10, 44}, {58, 3}};
        device.Polyline(turning);
    };
    QImage rendered = WhiteImage(60, 60);
    {
        QPainter painter(&rendered);
        QSvgRenderer(DrawnSvg(draw, 60, 60)).render(&painter);
    }
    EXPECT_EQ(rendered, Drawn(draw, 60, 60));
}

// The window a chart dialog gives its chart: it paints the chart over its whole client area.
class ChartWidget : public QWidget, public platform::Window {
public:
    explicit ChartWidget(CWykres& chart) : chart_(chart) { chart_.Attach(this); }
    ~ChartWidget() override { chart_.Detach(); }
    int ClientWidth() const override { return width(); }
    int ClientHeight() const override { return height(); }
    void Invalidate() override { update(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QtDevice device(painter);
        chart_.Paint(device, width(), height());
    }

private:
    CWykres& chart_;
};

TEST(QtDevice, PaintsAWidget)
{
    CWykres chart;
    SetUpExerciseChart(chart, 7.0);
    ChartWidget widget(chart);
    widget.resize(490, 350);
    const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(image.size(), QSize(490, 350));
    EXPECT_EQ(image.pixel(100, 340), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(244, 150), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(3, 3), qRgb(255, 255, 230));
    EXPECT_EQ(chart.geometry().chart, (platform::Rect{0, 0, 490, 350}));
    // The arrowhead's tip and not the far end of its stroke, as on an image.
    EXPECT_EQ(image.pixel(478, 340), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(473, 338), qRgb(255, 255, 230));
}

TEST(QtDevice, TextModeDrawsInDevicePixelsAndThePainterIsGivenBackAsItWas)
{
    CWykres chart;
    SetUpExerciseChart(chart, 7.0);
    QImage image = WhiteImage(490, 350);
    QPainter painter(&image);
    painter.translate(7, 3);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPen pen(Qt::green, 3);
    painter.setPen(pen);
    {
        QtDevice device(painter);
        chart.Paint(device, 490, 350);
        EXPECT_EQ(painter.worldTransform(), QTransform::fromTranslate(7, 3));  // the mapping mode put back
    }
    EXPECT_EQ(painter.pen(), pen);
    EXPECT_TRUE(painter.testRenderHint(QPainter::Antialiasing));
    painter.end();
    EXPECT_EQ(image.pixel(100, 340), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(244, 150), qRgb(0, 0, 255));
}

TEST(QtDevice, RectanglesFillAndOutlineTheirPixelsUpToTheRightAndBottomEdge)
{
    QImage image = WhiteImage(12, 10);
    {
        QPainter painter(&image);
        QtDevice device(painter);
        platform::PenScope pen(device, {platform::SolidPen, 1, platform::Rgb(0, 0, 0)});
        platform::BrushScope brush(device, {platform::Rgb(255, 0, 0)});
        device.Rectangle({2, 2, 7, 6});
    }
    EXPECT_EQ(Ink(image), QRect(QPoint(2, 2), QPoint(6, 5)));
    EXPECT_EQ(image.pixel(2, 2), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(6, 5), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(4, 3), qRgb(255, 0, 0));
}

TEST(QtDevice, LinesLeaveOutTheirEndPointAndFollowThePenStyle)
{
    QImage image = WhiteImage(40, 12);
    {
        QPainter painter(&image);
        QtDevice device(painter);
        {
            platform::PenScope solid(device, {platform::SolidPen, 1, 0});
            device.Line({2, 1}, {30, 1});
        }
        {
            platform::PenScope dotted(device, {platform::DotPen, 1, 0});
            device.Line({2, 4}, {30, 4});
        }
        {
            platform::PenScope none(device, {platform::NoPen, 1, 0});
            device.Line({2, 7}, {30, 7});
        }
        platform::PenScope wide(device, {platform::SolidPen, 3, 0});
        device.Line({5, 10}, {30, 10});
    }
    int solid = 0;
    int dotted = 0;
    for (int x = 0; x < 40; ++x) {
        solid += image.pixel(x, 1) != White;
        dotted += image.pixel(x, 4) != White;
        EXPECT_EQ(image.pixel(x, 7), White) << x;
    }
    EXPECT_EQ(solid, 28);
    EXPECT_EQ(image.pixel(30, 1), White);
    EXPECT_GT(dotted, 5);
    EXPECT_LT(dotted, 20);
    EXPECT_NE(image.pixel(15, 9), White);  // three pixels wide
    EXPECT_NE(image.pixel(15, 11), White);
}

// A font's height is its cell: ascent plus descent, from the anchor's row down.
TEST(QtDevice, TextHangsBelowItsAnchorWithinTheCellHeight)
{
    QImage image = WhiteImage(200, 120);
    {
        QPainter painter(&image);
        QtDevice device(painter);
        platform::FontScope font(device, {80, 0, 400, "Arial"});
        EXPECT_EQ(QFontInfo(painter.font()).family(), "Liberation Sans");
        device.Text({10, 20}, "Xg");
    }
    const QRect ink = Ink(image);
    EXPECT_GE(ink.top(), 20);
    EXPECT_LE(ink.top(), 20 + 20);
    // The descender of g reaches the cell's bottom row, 20 + 80; the pixel size is a whole number, so the
    // cell can come out a fraction of a pixel taller than asked.
    EXPECT_GE(ink.bottom(), 20 + 75);
    EXPECT_LE(ink.bottom(), 20 + 80);
    EXPECT_GE(ink.left(), 10);
}

TEST(QtDevice, EscapementTurnsTheTextCounterClockwiseAboutItsAnchor)
{
    QImage image = WhiteImage(120, 200);
    {
        QPainter painter(&image);
        QtDevice device(painter);
        platform::FontScope font(device, {40, 900, 400, "Arial"});
        platform::TextColourScope colour(device, platform::Rgb(0, 0, 0));
        device.Text({30, 150}, "Tekst");
    }
    const QRect ink = Ink(image);
    EXPECT_GE(ink.left(), 30);         // the cell's top edge now runs up from the anchor, the glyphs right of it
    EXPECT_LE(ink.right(), 30 + 40);
    EXPECT_LE(ink.bottom(), 150);      // the text reads upwards
    EXPECT_GT(ink.height(), ink.width());
}

TEST(QtDevice, PaintsAnSvgWithTheChartsTexts)
{
    CWykres chart;
    SetUpExerciseChart(chart, 3.0);
    AddTwoProfiles(chart);
    const QByteArray text = DrawnSvg([&chart](platform::Device& device) { chart.Paint(device, 490, 350); }, 490, 350);
    EXPECT_TRUE(text.contains("<svg"));
    EXPECT_TRUE(text.contains("Ey(x) [kV/m]"));
    EXPECT_TRUE(text.contains("X [m]"));
    EXPECT_TRUE(text.contains("<polyline"));
}

}  // namespace
