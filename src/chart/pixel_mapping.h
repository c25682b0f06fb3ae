#pragma once

// Where data values fall on the device. px(v) = origin.x + trunc(v × x scale) and py(v) likewise, with
// trunc toward zero. Pixel positions are kept as whole numbers in doubles until they are handed to the
// device, and only then clamped into int: no data value, however large, infinite or not a number, can
// overflow a conversion.

#include "platform/device.h"

// Device coordinates are clamped to ± this many pixels: far beyond any screen or printed page, and small
// enough that the painter still places such lines exactly.
inline constexpr double PixelLimit = 1 << 22;

// Truncation toward zero; a value that is not a number counts as 0.
double Truncated(double value);

// t(k) = trunc(k × d): a length given in screen pixels, on a device with size factor d.
double Scaled(int pixels, double sizeFactor);

// Clamped to ±PixelLimit and converted; not-a-number gives 0.
int DevicePixel(double pixel);
platform::Point DevicePoint(double x, double y);

struct PixelMapping {
    // The scales and origin that put xmin on plot.left and ymin on plot.bottom. A direction whose scale
    // or origin is not finite (an empty, infinite or not-a-number range) maps every value onto that edge
    // of the plot rectangle instead, with a scale of 0.
    static PixelMapping Onto(const platform::Rect& plot, double xmin, double xmax, double ymin, double ymax);

    double X(double v) const { return originX + Truncated(v * xScale); }
    double Y(double v) const { return originY + Truncated(v * yScale); }

    double originX = 0;
    double originY = 0;
    double xScale = 0;
    double yScale = 0;
};
