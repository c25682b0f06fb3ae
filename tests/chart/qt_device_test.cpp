#include "platform/qt/qt_device.h"

#include <QBuffer>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgGenerator>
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
    QBuffer svg;
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize(QSize(490, 350));
    generator.setViewBox(QRect(0, 0, 490, 350));
    {
        QPainter painter(&generator);
        QtDevice device(painter);
        chart.Paint(device, 490, 350);
    }
    const QByteArray text = svg.data();
    EXPECT_TRUE(text.contains("<svg"));
    EXPECT_TRUE(text.contains("Ey(x) [kV/m]"));
    EXPECT_TRUE(text.contains("X [m]"));
    EXPECT_TRUE(text.contains("<polyline"));
}

}  // namespace
