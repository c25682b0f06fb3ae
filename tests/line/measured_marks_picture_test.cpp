// The measured points painted through Qt as the charts of trasol-cli and the editor show them: a cross in
// the marks' colour where each point's x and value fall on the chart, worked out from the chart's ranges.

#include <QImage>
#include <QPainter>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "line/line_results.h"
#include "platform/qt/qt_device.h"

namespace line {
namespace {

constexpr int Width = CWykres::NominalClientWidth;
constexpr int Height = CWykres::NominalClientHeight;
const QRgb MarkColour = qRgb(0, 150, 255);

QImage Painted(CWykres& chart)
{
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    {
        platform::QtDevice device(painter);
        chart.Paint(device, Width, Height);
    }
    painter.end();
    return image;
}

// Where a value falls: the plot lies 10 pixels inside the chart on every side; x maps from the origin
// (the axis's pixel, left edge less trunc(xMin · scale)) by trunc(x · scale), y up from the bottom edge
// (yMin is 0) by trunc(y · scale).
QPoint PixelOf(const ChartModel& model, double x, double y)
{
    const double xScale = (Width - 20) / (model.xMax - model.xMin);
    const double yScale = (Height - 20) / (model.yMax - model.yMin);
    const int originX = 10 - static_cast<int>(std::trunc(model.xMin * xScale));
    return {originX + static_cast<int>(std::trunc(x * xScale)), Height - 10 - static_cast<int>(std::trunc(y * yScale))};
}

engine::MeasuredPoint Point(double x, double E, double B)
{
    engine::MeasuredPoint point;
    point.x = x;
    point.E = E;
    point.B = B;
    return point;
}

// A cross reaches 3 pixels each way from its point: its centre and both strokes two pixels out show the
// marks' colour, and the pixels beside the centre across the strokes do not.
void ExpectCrossAt(const QImage& image, QPoint at)
{
    SCOPED_TRACE(testing::Message() << "at " << at.x() << ", " << at.y());
    for (const QPoint d : {QPoint(0, 0), QPoint(2, 2), QPoint(-2, -2), QPoint(2, -2), QPoint(-2, 2)})
        EXPECT_EQ(image.pixel(at + d) & 0xFFFFFF, MarkColour & 0xFFFFFF) << d.x() << ", " << d.y();
    EXPECT_NE(image.pixel(at + QPoint(0, 3)) & 0xFFFFFF, MarkColour & 0xFFFFFF);
}

TEST(MeasuredMarks, StandWhereTheirValuesFallOnBothCharts)
{
    Line line;
    line.step = 1.0;
    line.limits.clear();
    line.magneticLimits.clear();
    line.circuits.push_back({"", 400, 0.014, 2, 0.4, {{{-10.5, 22.0}, {0.0, 26.0}, {10.5, 22.0}}}, 1000.0, 18.2});
    const LineSolver solver(line);
    LineResults results = ComputeResults(solver, false);
    const std::vector<engine::MeasuredPoint> points = {Point(-30.0, 0.4, 2.0), Point(7.0, 3.0, 9.5), Point(33.0, 0.9, 1.0)};
    results.measured = CompareMeasurements(solver, results.given, points);

    CWykres field;
    SetUpResultsChart(field, line, results);
    const QImage fieldImage = Painted(field);
    for (const engine::MeasuredPoint& point : points)
        ExpectCrossAt(fieldImage, PixelOf(field.model(), point.x, *point.E));

    CWykres magnetic;
    SetUpResultsMagneticChart(magnetic, line, results);
    const QImage magneticImage = Painted(magnetic);
    for (const engine::MeasuredPoint& point : points)
        ExpectCrossAt(magneticImage, PixelOf(magnetic.model(), point.x, *point.B));
}

}  // namespace
}  // namespace line
