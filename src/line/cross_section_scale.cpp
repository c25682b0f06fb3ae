#include "line/cross_section_scale.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "chart/pixel_mapping.h"
#include "line/calculation_heights.h"
#include "line/line_wires.h"

namespace line {
namespace {

// The line's extent in metres: the axis and the ground always, the (highest) calculation height, every
// wire's edge.
struct Extent {
    double left = 0.0;
    double right = 0.0;
    double top = 0.0;
};

Extent ExtentOf(const Line& line)
{
    Extent extent{.top = std::max(CalculationHeightEnds(line).back(), 0.0)};
    const LineWires wires = BuildWires(line);
    for (int i = 1; i <= wires.system.size(); ++i) {
        const engine::Conductor& wire = wires.system(i);
        extent.left = std::min(extent.left, wire.x - wire.r);
        extent.right = std::max(extent.right, wire.x + wire.r);
        extent.top = std::max(extent.top, wire.y + wire.r);
    }
    return extent;
}

// The room inside the margins, at least a pixel each way.
double RoomAcross(int width)
{
    return std::max(width - CrossSectionMargins::left - CrossSectionMargins::right, 1);
}

double RoomDown(int height)
{
    return std::max(height - CrossSectionMargins::top - CrossSectionMargins::bottom, 1);
}

// A scale that every position survives: a positive finite one, else the least normal one.
double Usable(double scale)
{
    return std::isfinite(scale) && scale > 0 ? std::max(scale, std::numeric_limits<double>::min())
                                             : std::numeric_limits<double>::min();
}

}  // namespace

CrossSectionScale::CrossSectionScale(const Line& line, int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0))
{
    const Extent extent = ExtentOf(line);
    const double across = RoomAcross(width_);
    const double scale = std::min(across / (extent.right - extent.left), RoomDown(height_) / extent.top);
    if (std::isfinite(scale))
        pixelsPerMetreAcross_ = pixelsPerMetreDown_ = std::max(scale, std::numeric_limits<double>::min());
    // Halves first, so that the middle of an extent near the largest doubles does not overflow.
    const double middle = extent.left / 2 + extent.right / 2;
    axisX_ = CrossSectionMargins::left + across / 2 - middle * pixelsPerMetreAcross_;
    groundY_ = height_ - CrossSectionMargins::bottom;
    leftColumn_ = CrossSectionMargins::left;
    rightColumn_ = width_ - CrossSectionMargins::right;
}

CrossSectionScale::CrossSectionScale(const Line& line, int width, int height, const ChartGeometry& chart)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixelsPerMetreAcross_(Usable(chart.xScale)),
      pixelsPerMetreDown_(Usable(RoomDown(height_) / ExtentOf(line).top)), onChartColumns_(true),
      axisX_(chart.origin.x), groundY_(height_ - CrossSectionMargins::bottom), leftColumn_(chart.plot.left),
      rightColumn_(chart.plot.right)
{
}

double CrossSectionScale::PixelsPerMetre() const
{
    return std::min(pixelsPerMetreAcross_, pixelsPerMetreDown_);
}

CrossSectionScale::Pixel CrossSectionScale::ToPixels(const Position& position) const
{
    const double across = position.x * pixelsPerMetreAcross_;
    return {axisX_ + (onChartColumns_ ? Truncated(across) : across), groundY_ - position.y * pixelsPerMetreDown_};
}

Position CrossSectionScale::ToMetres(double x, double y) const
{
    return {(x - axisX_) / pixelsPerMetreAcross_, (groundY_ - y) / pixelsPerMetreDown_};
}

}  // namespace line
