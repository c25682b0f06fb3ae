#include "line/cross_section_scale.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "line/calculation_heights.h"
#include "line/line_wires.h"

namespace line {

CrossSectionScale::CrossSectionScale(const Line& line, int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0))
{
    // The extent in metres: the axis and the ground always, the calculation height, every wire's edge.
    double left = 0.0;
    double right = 0.0;
    double top = std::max(CalculationHeightEnds(line).back(), 0.0);
    const LineWires wires = BuildWires(line);
    for (int i = 1; i <= wires.system.size(); ++i) {
        const engine::Conductor& wire = wires.system(i);
        left = std::min(left, wire.x - wire.r);
        right = std::max(right, wire.x + wire.r);
        top = std::max(top, wire.y + wire.r);
    }

    const double across = std::max(width_ - CrossSectionMargins::left - CrossSectionMargins::right, 1);
    const double down = std::max(height_ - CrossSectionMargins::top - CrossSectionMargins::bottom, 1);
    const double scale = std::min(across / (right - left), down / top);
    if (std::isfinite(scale))
        pixelsPerMetre_ = std::max(scale, std::numeric_limits<double>::min());
    // Halves first, so that the middle of an extent near the largest doubles does not overflow.
    const double middle = left / 2 + right / 2;
    axisX_ = CrossSectionMargins::left + across / 2 - middle * pixelsPerMetre_;
    groundY_ = height_ - CrossSectionMargins::bottom;
}

CrossSectionScale::Pixel CrossSectionScale::ToPixels(const Position& position) const
{
    return {axisX_ + position.x * pixelsPerMetre_, groundY_ - position.y * pixelsPerMetre_};
}

Position CrossSectionScale::ToMetres(double x, double y) const
{
    return {(x - axisX_) / pixelsPerMetre_, (groundY_ - y) / pixelsPerMetre_};
}

}  // namespace line
