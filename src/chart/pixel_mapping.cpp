/*
 * Turns data ranges into pixel positions: Onto derives an origin and a scale per direction through
 * MapDirection, and DevicePoint later turns the resulting doubles into the coordinates the device
 * takes.
 */
#include "chart/pixel_mapping.h"

#include <algorithm>
#include <cmath>

double Truncated(double value)
{
    return std::isnan(value) ? 0.0 : std::trunc(value);
}

double Scaled(int pixels, double sizeFactor)
{
    return Truncated(pixels * sizeFactor);
}

int DevicePixel(double pixel)
{
    // std::clamp hands a NaN back unchanged, and converting that to int is undefined, so it is
    // caught first.
    if (std::isnan(pixel))
        return 0;
    return static_cast<int>(std::clamp(pixel, -PixelLimit, PixelLimit));
}

platform::Point DevicePoint(double x, double y)
{
    return {DevicePixel(x), DevicePixel(y)};
}

namespace {

struct Direction {
    double origin;
    double scale;
};

// scale = pixels / (max − min), origin = edge − trunc(min × scale).
Direction MapDirection(double edge, double pixels, double min, double max)
{
    const double scale = pixels / (max - min);
    const double origin = edge - Truncated(min * scale);
    if (!std::isfinite(scale) || !std::isfinite(origin))
        return {edge, 0.0};
    return {origin, scale};
}

}  // namespace

PixelMapping PixelMapping::Onto(const platform::Rect& plot, double xmin, double xmax, double ymin, double ymax)
{
    const double width = static_cast<double>(plot.right) - plot.left;
    const double height = static_cast<double>(plot.bottom) - plot.top;
    const Direction x = MapDirection(plot.left, width, xmin, xmax);
    // Device y grows downwards, hence the negated height: for a plot from 20 to 320 and a range 0
    // to 100 the scale is −3, and 50 lands on 320 − 150 = 170.
    const Direction y = MapDirection(plot.bottom, -height, ymin, ymax);
    return {x.origin, y.origin, x.scale, y.scale};
}
